// Writes the .8xv layout byte by byte; every number in it is little-endian.
#include "export/appvar_file.h"

#include <cstring>

namespace qxl {

namespace {

constexpr char SIGNATURE[] = "**TI83F*";
constexpr unsigned char SIGNATURE_TAIL[] = {0x1A, 0x0A, 0x00};
constexpr std::size_t COMMENT_SIZE = 42;
constexpr const char* COMMENT = "Minigolf courses from qxledit";
static_assert(sizeof "Minigolf courses from qxledit" - 1 <= COMMENT_SIZE, "the comment field holds 42 bytes");

// The entry header: data length (2), type (1), name (8), version (1), flag (1).
constexpr unsigned HEADER_LENGTH = 0x0D;
constexpr unsigned char TYPE_APPVAR = 0x15;
constexpr std::size_t NAME_SIZE = 8;
constexpr unsigned char FLAG_ARCHIVED = 0x80;
constexpr unsigned char VERSION = 0;

// Low byte first; bits above the sixteenth are dropped without notice, so callers must bound `v`:
// 0x1234 gives 34 12.
void putWord(std::string* out, std::size_t v)
{
    *out += static_cast<char>(v & 0xFF);
    *out += static_cast<char>((v >> 8) & 0xFF);
}

}  // namespace

bool buildAppVarFile(const std::vector<std::uint8_t>& data, bool archived, std::string* file, std::string* error)
{
    // This bound keeps every length word below in range: the entry adds 19 bytes to the data, so
    // 65516 bytes make exactly 65535.
    if (data.size() > APPVAR_MAX_DATA) {
        *error = "the AppVar would hold " + std::to_string(data.size()) + " bytes, more than the " +
                 std::to_string(APPVAR_MAX_DATA) + " a variable file can carry";
        return false;
    }
    // The variable's own data starts with its length word.
    const std::size_t varLength = data.size() + 2;

    std::string entry;
    // Counts the 13 bytes from the next length word through the flag: 2 + 1 + 8 + 1 + 1.
    putWord(&entry, HEADER_LENGTH);
    putWord(&entry, varLength);
    entry += static_cast<char>(TYPE_APPVAR);
    std::string name(APPVAR_NAME);
    name.resize(NAME_SIZE, '\0');
    entry += name;
    entry += static_cast<char>(VERSION);
    entry += static_cast<char>(archived ? FLAG_ARCHIVED : 0);
    putWord(&entry, varLength);
    // With 5 data bytes this word is 5, while both words from `varLength` are 7.
    putWord(&entry, data.size());
    entry.append(reinterpret_cast<const char*>(data.data()), data.size());

    // Summed over the entry alone; the cast keeps bytes above 127 from counting as negative.
    unsigned sum = 0;
    for (char c : entry) sum += static_cast<unsigned char>(c);

    // First change to *file, so a refusal leaves the caller's string as it was.
    file->clear();
    file->append(SIGNATURE, std::strlen(SIGNATURE));
    // Appended by size because the zero at its end belongs to the file.
    file->append(reinterpret_cast<const char*>(SIGNATURE_TAIL), sizeof SIGNATURE_TAIL);
    std::string comment(COMMENT);
    comment.resize(COMMENT_SIZE, '\0');
    *file += comment;
    putWord(file, entry.size());
    *file += entry;
    putWord(file, sum & 0xFFFF);
    return true;
}

}  // namespace qxl
