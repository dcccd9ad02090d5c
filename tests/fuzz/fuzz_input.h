// What every fuzz target does with libFuzzer's input and with a property
// that does not hold: the input as the byte string the readers take, and a
// failure libFuzzer keeps as a crash with its input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qxl {

// The `size` bytes at `data` as a string (a copy; `data` stays libFuzzer's).
inline std::string fuzzInputBytes(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Says on stderr that the property `what` of `target` failed, and aborts.
[[noreturn]] inline void propertyFailed(const char* target, const std::string& what)
{
    std::fprintf(stderr, "%s property failed: %s\n", target, what.c_str());
    std::abort();
}

}  // namespace qxl
