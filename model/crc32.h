// CRC-32 (the polynomial of zlib, PNG and Ethernet) over a byte string: the
// recovery file carries one so that a file cut short or changed on the disk
// is told apart from the work it should hold.
#pragma once

#include <cstdint>
#include <string>

namespace qxl {

// Returns the CRC-32 of `bytes` (0 for an empty string; "123456789" gives
// 0xCBF43926).  Pure; cannot fail.
std::uint32_t crc32(const std::string& bytes);

}  // namespace qxl
