/*
 * Decodes Punycode labels into UTF-16 text, and host names whose "xn--" labels carry it.
 * decodePunycode first keeps the plain ASCII part, then reads each encoded number and inserts one
 * code point for it at a position the number also gives, adjusting the bias after each one.
 * decodeHostName applies this label by label and keeps any label that does not decode as its UTF-8
 * text.
 */
#include "Punycode.h"

#include <platform/Text.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

// The characters outside ASCII are packed as variable-length numbers behind the last '-'.
std::optional<std::u16string> decodePunycode(std::string_view input)
{
    constexpr std::uint32_t base = 36, tmin = 1, tmax = 26, skew = 38, damp = 700;
    constexpr std::uint32_t maxValue = std::numeric_limits<std::uint32_t>::max();

    // Gives the next bias from the last number's size: scaled down by damp after the first number
    // and halved after the others, then raised by its share per code point.
    auto adapt = [](std::uint32_t delta, std::uint32_t points, bool first) {
        delta = first ? delta / damp : delta / 2;
        delta += delta / points;
        std::uint32_t k = 0;
        while (delta > ((base - tmin) * tmax) / 2) {
            delta /= base - tmin;
            k += base;
        }
        return k + (base - tmin + 1) * delta / (delta + skew);
    };
    // Letters of either case are 0 to 25, and digits are 26 to 35.
    auto digitOf = [](char c) -> std::optional<std::uint32_t> {
        if (c >= 'a' && c <= 'z')
            return c - 'a';
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= '0' && c <= '9')
            return c - '0' + 26;
        return std::nullopt;
    };

    std::vector<char32_t> output;
    const std::size_t delimiter = input.rfind('-');
    std::size_t position = 0;
    // With no '-', every character is an encoded digit. With one, all before the last '-' must be
    // ASCII and is kept unchanged.
    if (delimiter != std::string_view::npos) {
        for (std::size_t i = 0; i < delimiter; ++i) {
            if (static_cast<unsigned char>(input[i]) >= 0x80)
                return std::nullopt;
            output.push_back(static_cast<unsigned char>(input[i]));
        }
        position = delimiter + 1;
    }

    std::uint32_t n = 0x80, i = 0, bias = 72;
    while (position < input.size()) {
        const std::uint32_t oldI = i;
        std::uint32_t weight = 1;
        for (std::uint32_t k = base;; k += base) {
            if (position >= input.size())
                return std::nullopt;
            const std::optional<std::uint32_t> digit = digitOf(input[position++]);
            // Checked before adding, so i never wraps past 32 bits.
            if (!digit || *digit > (maxValue - i) / weight)
                return std::nullopt;
            i += *digit * weight;
            // The threshold is k - bias, kept between tmin and tmax; a digit below it ends the
            // number.
            const std::uint32_t threshold = k <= bias ? tmin : k >= bias + tmax ? tmax : k - bias;
            if (*digit < threshold)
                break;
            if (weight > maxValue / (base - threshold))
                return std::nullopt;
            weight *= base - threshold;
        }
        // With points = 3 and i = 5, n rises by 1 and the new character goes in at position 2.
        const auto points = static_cast<std::uint32_t>(output.size() + 1);
        bias = adapt(i - oldI, points, oldI == 0);
        if (i / points > maxValue - n)
            return std::nullopt;
        n += i / points;
        i %= points;
        // Values above the Unicode range and surrogate values are refused.
        if (n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF))
            return std::nullopt;
        output.insert(output.begin() + i, n);
        ++i;
    }

    std::u16string text;
    for (char32_t codePoint : output)
        appendCodePoint(text, codePoint);
    return text;
}

std::u16string decodeHostName(std::string_view host)
{
    std::u16string result;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = host.find('.', start);
        // When no dot follows, dot - start is huge and substr takes the rest of the host.
        const std::string_view label = host.substr(start, dot - start);
        std::optional<std::u16string> decoded;
        // OR-ing in 0x20 matches "xn--" in either case.
        if (label.size() >= 4 && (label[0] | 0x20) == 'x' && (label[1] | 0x20) == 'n' &&
            label[2] == '-' && label[3] == '-')
            decoded = decodePunycode(label.substr(4));
        result += decoded ? *decoded : fromUtf8(label);
        if (dot == std::string_view::npos)
            break;
        result += u'.';
        start = dot + 1;
    }
    return result;
}

} // namespace platform
