// The TI-83 Plus variable file (.8xv) that holds the AppVar QXLEVEL, so that a
// link program can send the courses to the calculator without assembling the
// export first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qxl {

constexpr const char* APPVAR_NAME = "QXLEVEL";
// The AppVar's data, its length word aside, can be at most this long: the
// file's section length is a 16-bit word and holds the entry around it.
constexpr std::size_t APPVAR_MAX_DATA = 65535 - 17 - 2;

// Builds the file for an AppVar whose data (from "QXL" to the last record of
// course 18) is `data`: the signature "**TI83F*", 1A 0A 00, a 42-byte comment,
// the section length, one entry (header length 0x0D, data length, type 0x15,
// the name padded to 8 bytes, version 0, flag 0x80 when `archived` else 0,
// the data length again, then the length word and `data`), and the 16-bit sum
// of the entry's bytes.  Returns false with a reason in *error when `data` is
// longer than APPVAR_MAX_DATA.
bool buildAppVarFile(const std::vector<std::uint8_t>& data, bool archived, std::string* file, std::string* error);

}  // namespace qxl
