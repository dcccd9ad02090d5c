// Whether this build runs under AddressSanitizer: the tests of memory
// limits and peak memory have nothing to see there, as the sanitizer's own
// memory comes first.
#pragma once

namespace qxl {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ADDRESS_SANITIZER = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ADDRESS_SANITIZER = true;
#else
constexpr bool ADDRESS_SANITIZER = false;
#endif
#else
constexpr bool ADDRESS_SANITIZER = false;
#endif

}  // namespace qxl
