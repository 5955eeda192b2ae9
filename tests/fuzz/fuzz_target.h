#pragma once

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// One fuzz target: a function of arbitrary bytes that must neither crash, hang, trip a
// sanitizer nor let an exception out that its parser does not promise.
//
//     PELNARI_FUZZ_TARGET(sse_stream) { ...use `input`... }
//
// Built with PELNARI_LIBFUZZER it is the libFuzzer entry of its own program; otherwise it is
// registered by name with the corpus replay program the normal test run uses.
namespace fuzz {

using Target = void (*)(QByteArrayView input);

bool registerTarget(const char* name, Target target);

// A broken property: prints it and aborts, which both libFuzzer and the replay report.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds)
        fail(what);
}

} // namespace fuzz

#ifdef PELNARI_LIBFUZZER
#define PELNARI_FUZZ_TARGET(name)                                                                  \
    static void pelnariFuzz_##name(QByteArrayView input);                                          \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                      \
        pelnariFuzz_##name(                                                                        \
            QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));    \
        return 0;                                                                                  \
    }                                                                                              \
    static void pelnariFuzz_##name(QByteArrayView input)
#else
#define PELNARI_FUZZ_TARGET(name)                                                                  \
    static void pelnariFuzz_##name(QByteArrayView input);                                          \
    [[maybe_unused]] static const bool pelnariFuzzRegistered_##name =                              \
        fuzz::registerTarget(#name, &pelnariFuzz_##name);                                          \
    static void pelnariFuzz_##name(QByteArrayView input)
#endif
