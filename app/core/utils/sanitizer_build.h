#pragma once

// Whether this build runs under a sanitizer, which installs its own signal handlers before main.
// GCC names the sanitizers by macros, Clang by __has_feature.
#if defined(__has_feature)
#define PELNARI_HAS_FEATURE(name) __has_feature(name)
#else
#define PELNARI_HAS_FEATURE(name) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || PELNARI_HAS_FEATURE(address_sanitizer)
inline constexpr bool addressSanitizerBuild = true;
#else
inline constexpr bool addressSanitizerBuild = false;
#endif

#if defined(__SANITIZE_THREAD__) || PELNARI_HAS_FEATURE(thread_sanitizer) ||                       \
    PELNARI_HAS_FEATURE(memory_sanitizer)
inline constexpr bool sanitizerBuild = true;
#else
inline constexpr bool sanitizerBuild = addressSanitizerBuild;
#endif

#undef PELNARI_HAS_FEATURE
