// Reading a .8xv file back with libtifiles, the library link programs use,
// and checking its checksum by hand, since the library only warns when the
// stored checksum is wrong.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qxl {

struct AppVarFileContents {
    int entries = 0;                // variables in the file
    std::string name;               // of the first
    int type = 0;
    int attr = 0;                   // libtifiles' attribute: archived or not
    int version = 0;
    std::vector<std::uint8_t> data;  // the variable's data, its length word first
    std::string comment;
    // The checksum as the file stores it, as computed here from the file's
    // bytes, and as libtifiles computed it.
    unsigned storedChecksum = 0, computedChecksum = 0, libraryChecksum = 0;
};

// Reads `path` as a TI-83 Plus file.  Returns false with libtifiles' reason
// in *error when the library refuses it.
bool readAppVarFile(const std::string& path, AppVarFileContents* out, std::string* error);

}  // namespace qxl
