/*
 * Turns a byte count into a short text with a B, KB, MB or GB suffix, and parses such a text back
 * into bytes. Both directions share the SizeUnit pairs of suffix and divisor.
 */
#include "reference_checks/SizeText.h"

#include <array>

namespace reference_checks {

namespace {

struct SizeUnit
{
    const char *suffix;
    qint64 divisor;
};

constexpr qint64 kibi = 1024;

} // namespace

QString formatSizeText(qint64 bytes)
{
    // A negative count gives an empty string.
    if (bytes < 0)
        return {};
    SizeUnit unit{" GB", kibi * kibi * kibi};
    // The thresholds are decimal but the divisors are binary, so 1000 bytes is below one KiB yet
    // shown in KB. 2048 bytes becomes "2 KB".
    if (bytes < 1000)
        unit = {" B", 1};
    else if (bytes < 1000 * 1000)
        unit = {" KB", kibi};
    else if (bytes < 1000 * 1000 * 1000)
        unit = {" MB", kibi * kibi};
    // The quotient is held in single precision, so the six digits shown are those of a float.
    const float value = static_cast<float>(static_cast<double>(bytes) / unit.divisor);
    return QStringLiteral("%1").arg(value, 0, 'g', -1, QLatin1Char(' ')) +
           QLatin1String(unit.suffix);
}

float sizeTextToBytes(const QString &text)
{
    static constexpr std::array<SizeUnit, 4> units{{
            {" GB", kibi * kibi * kibi},
            {" MB", kibi * kibi},
            {" KB", kibi},
            {" B", 1},
    }};
    for (const SizeUnit &unit : units) {
        const QLatin1String suffix(unit.suffix);
        if (text.endsWith(suffix, Qt::CaseSensitive)) {
            // The suffix is matched with its case, so "2 kb" gives 0. For "2 KB" the result is 2 ×
            // 1024 = 2048. A number part that does not parse gives 0.
            const float number = text.left(text.size() - suffix.size()).toFloat();
            return number * static_cast<float>(unit.divisor);
        }
    }
    // Text with none of the four suffixes gives 0.
    return 0;
}

} // namespace reference_checks
