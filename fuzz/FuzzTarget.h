#pragma once
// [SECTION] FuzzTarget
// One harness per reader of outside input. A harness is written once with FUZZ_TARGET(name) { ... } and
// built two ways:
//   - with IDLEHERO_FUZZ_MAIN (the `fuzz` preset): its own libFuzzer executable `fuzz_<name>`;
//   - without (the test build): registered by name, so tests/fuzz replays every file of
//     fuzz/corpus/<name>/ and the res/ seeds of fuzz/seeds.txt through the same code under GoogleTest.
// A harness returns 0 and stops the process through FUZZ_CHECK when a reader breaks a promise it makes
// (a sanitizer report or an escaping exception is a failure by itself).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

inline std::map<std::string, Entry>& Registry() {
    static std::map<std::string, Entry> entries;
    return entries;
}

inline bool Register(const char* name, Entry entry) {
    Registry()[name] = entry;
    return true;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The readers log every refusal; a fuzzing run drops those lines (they are the expected outcome).
inline void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetSink([](const engine::LogLine&) {});
        return true;
    }();
    (void)quiet;
}

}  // namespace fuzz

#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: reader promise broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

#if defined(IDLEHERO_FUZZ_MAIN)
#define FUZZ_TARGET(name)                                                                        \
    static int FuzzBody_##name(const std::uint8_t* data, std::size_t size);                      \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {          \
        ::fuzz::QuietLog();                                                                      \
        return FuzzBody_##name(data, size);                                                      \
    }                                                                                            \
    static int FuzzBody_##name(const std::uint8_t* data, std::size_t size)
#else
#define FUZZ_TARGET(name)                                                                        \
    static int FuzzBody_##name(const std::uint8_t* data, std::size_t size);                      \
    static const bool fuzzRegistered_##name = ::fuzz::Register(#name, &FuzzBody_##name);         \
    static int FuzzBody_##name(const std::uint8_t* data, std::size_t size)
#endif
