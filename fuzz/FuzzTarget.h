#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A fuzz target: FUZZ_TARGET(name) { ... } is the body of libFuzzer's LLVMFuzzerTestOneInput in
// the clang fuzz build, and a named entry of the replay program in the normal build, which feeds
// the saved corpora to the same code.
#ifdef NIMBRA_FUZZ_REPLAY

namespace fuzz {
using TargetFunction = int (*)(const std::uint8_t *data, std::size_t size);
bool registerTarget(const char *name, TargetFunction function);
} // namespace fuzz

#define FUZZ_TARGET(name)                                                                          \
    static int fuzzTarget_##name(const std::uint8_t *data, std::size_t size);                      \
    [[maybe_unused]] static const bool fuzzTargetRegistered_##name =                               \
            fuzz::registerTarget(#name, fuzzTarget_##name);                                        \
    static int fuzzTarget_##name(const std::uint8_t *data, std::size_t size)

#else

#define FUZZ_TARGET(name)                                                                          \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)

#endif

// Stops the run when a property of the parser does not hold: a finding as much as a crash.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
