// What a recovery file holds and its bytes: the project as the project file
// would hold it, the name it was last saved under, the directory it was being
// edited in and when it was written, sealed with a checksum so that a file
// cut short or changed is refused instead of restored as something else.
//
// Layout: "QXLRECOVER" and the format version 1; the time as a 64-bit
// little-endian count of seconds since 1970; then the name, the directory and
// the project bytes, each as a 32-bit little-endian length and its bytes; then
// the CRC-32 (crc32.h) of everything before it, 32-bit little-endian.  Nothing
// may follow.
#pragma once

#include <cstdint>
#include <string>

namespace qxl {

struct RecoveryRecord {
    std::int64_t writtenAt = 0;    // seconds since 1970-01-01 UTC
    std::string projectName;       // "NAME.QXL", or empty before the first save
    std::string workingDirectory;  // absolute path the editor worked in
    std::string projectBytes;      // the project file's bytes (project_file.h)
};

// Returns the file bytes of `record`.  Pure; cannot fail.
std::string encodeRecovery(const RecoveryRecord& record);

// Reads `bytes` as a recovery file.  Returns true and fills *out when the
// magic, the version, every length and the checksum fit and nothing follows;
// returns false (and leaves *out as it was) for anything else, so a damaged
// file is never half read.  The project bytes are not parsed here.
bool decodeRecovery(const std::string& bytes, RecoveryRecord* out);

}  // namespace qxl
