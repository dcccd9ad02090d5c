// libtifiles over a .8xv file, plus an independent checksum.
#include "tool/tests/support/appvar_reader.h"

// The library's headers are C and use the C keyword "restrict", which C++
// spells "__restrict".
#define restrict __restrict
#include <tifiles.h>
#undef restrict

#include "tool/tests/support/file_contents.h"

namespace qxl {

namespace {

// The data section begins after the 8-byte signature, 3 bytes, the 42-byte
// comment and its own 2-byte length; the checksum is the file's last 2 bytes.
constexpr std::size_t SECTION_START = 8 + 3 + 42 + 2;

}  // namespace

bool readAppVarFile(const std::string& path, AppVarFileContents* out, std::string* error)
{
    std::string raw = readFile(path);
    if (raw.size() < SECTION_START + 2) {
        *error = "too short for a TI-83 Plus file";
        return false;
    }
    unsigned sum = 0;
    for (std::size_t i = SECTION_START; i < raw.size() - 2; i++) sum += static_cast<unsigned char>(raw[i]);
    out->computedChecksum = sum & 0xFFFF;
    out->storedChecksum = static_cast<unsigned char>(raw[raw.size() - 2]) |
                          static_cast<unsigned char>(raw[raw.size() - 1]) << 8;

    tifiles_library_init();
    FileContent* content = tifiles_content_create_regular(CALC_TI83P);
    int err = tifiles_file_read_regular(path.c_str(), content);
    bool ok = err == 0 && content->num_entries >= 1;
    if (!ok) {
        *error = "libtifiles refused the file (error " + std::to_string(err) + ")";
    } else {
        VarEntry* ve = content->entries[0];
        out->entries = static_cast<int>(content->num_entries);
        out->name = ve->name;
        out->type = ve->type;
        out->attr = ve->attr;
        out->version = ve->version;
        out->data.assign(ve->data, ve->data + ve->size);
        out->comment = content->comment;
        out->libraryChecksum = content->checksum;
    }
    tifiles_content_delete_regular(content);
    tifiles_library_exit();
    return ok;
}

}  // namespace qxl
