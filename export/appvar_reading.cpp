// The variable file and the AppVar's data read field by field; every number
// in them is little-endian.
#include "export/appvar_reading.h"

#include <cstring>

#include "export/appvar_file.h"
#include "export/record_fields.h"
#include "model/project.h"

namespace qxl {

namespace {

// The frame of a file with one variable, as appvar_file.h writes it.
constexpr char SIGNATURE[] = "**TI83F*\x1A\x0A";  // and a 0 byte
constexpr std::size_t SIGNATURE_SIZE = 11;
// The signature's 11 bytes and the 42-byte comment come before it.
constexpr std::size_t SECTION_LENGTH_AT = 53;
constexpr std::size_t ENTRY_AT = 55;
constexpr unsigned ENTRY_HEADER_LENGTH = 0x0D;
constexpr std::size_t VAR_LENGTH_AT = 57;
constexpr std::size_t TYPE_AT = 59;
constexpr std::size_t NAME_AT = 60;
constexpr std::size_t NAME_SIZE = 8;
// After the name's 8 bytes come the version and flag bytes, 68 and 69.
constexpr std::size_t VAR_LENGTH2_AT = 70;
constexpr std::size_t VAR_DATA_AT = 72;
constexpr unsigned TYPE_APPVAR = 0x15;
// From the entry's start to its data: header length word, the 13 header bytes.
constexpr std::size_t ENTRY_FRAME = 2 + ENTRY_HEADER_LENGTH + 2;

// The AppVar's data: length word, "QXL", the format word, 18 offsets.
constexpr std::size_t LETTERS_AT = 2;
constexpr std::size_t FORMAT_AT = 5;
constexpr std::size_t OFFSETS_AT = 7;
// 7 + 2 * 18 = 43, the value the first table entry must hold.
constexpr std::size_t FIRST_COURSE_AT = OFFSETS_AT + 2 * MAX_COURSES;
static_assert(FIRST_COURSE_AT == 43, "course 1's count byte follows the 41-byte header and the length word");

// The caller makes sure that both bytes exist. 34 12 reads as 0x1234.
unsigned word(const std::uint8_t* at)
{
    return static_cast<unsigned>(at[0]) | (static_cast<unsigned>(at[1]) << 8);
}

unsigned word(const std::string& s, std::size_t at)
{
    // Read as unsigned bytes, because a plain char of 0x80 or more may be negative and would spoil
    // the sum.
    return word(reinterpret_cast<const std::uint8_t*>(s.data()) + at);
}

// Fills in the refusal afresh and returns false, so a check can refuse and leave in one statement.
// It clears the whole record first, so a caller that names a course or record must set it after
// this call.
bool refuse(ImportRefusal* refusal, ImportFault fault, long long position, long long found = 0, long long expected = 0)
{
    *refusal = ImportRefusal{};
    refusal->fault = fault;
    refusal->kind = ImportKind::AppVarFile;
    refusal->position = position;
    refusal->found = found;
    refusal->expected = expected;
    return false;
}

// One 12-byte record at `at` of `data`: bytes unsigned, words signed.
DataRecord recordAt(const std::vector<std::uint8_t>& data, std::size_t at, long long position)
{
    DataRecord r;
    r.position = position;
    // The type byte picks the layout, so the caller must have checked it against
    // RECORD_TYPE_COUNT. The walk starts at that same byte, and a size of 0 ends the fields early.
    const std::array<int, 11>& layout = recordLayout(data[at]);
    std::size_t k = at;
    for (int size : layout) {
        if (size == 0) break;
        // The cast gives a word its sign: FE FF becomes -2, while a single byte FE stays 254.
        long long v = size == 1 ? data[k] : static_cast<std::int16_t>(word(&data[k]));
        r.value[static_cast<std::size_t>(r.fieldCount++)] = v;
        k += static_cast<std::size_t>(size);
    }
    return r;
}

}  // namespace

// The checks run from the front of the file to the back, each making sure of the bytes or lengths
// the next ones rely on. *out is written after the last of them, so a refused file leaves it
// alone.
bool readAppVarFile(const std::string& file, AppVarContents* out, ImportRefusal* refusal)
{
    for (std::size_t i = 0; i < SIGNATURE_SIZE; i++) {
        // A file that ends inside a matching signature is truncated; one that differs earlier is
        // refused at the first wrong byte.
        if (i >= file.size()) return refuse(refusal, ImportFault::Truncated, static_cast<long long>(i));
        char expected = i < SIGNATURE_SIZE - 1 ? SIGNATURE[i] : '\0';
        if (file[i] != expected) return refuse(refusal, ImportFault::Signature, static_cast<long long>(i));
    }
    if (file.size() < ENTRY_AT) return refuse(refusal, ImportFault::Truncated, SECTION_LENGTH_AT);
    const std::size_t section = word(file, SECTION_LENGTH_AT);
    const std::size_t checksumAt = ENTRY_AT + section;
    // The section length fixes the file's exact size: a section of 60 puts the checksum at 115 and
    // the end at 117. Fewer bytes are a truncation, more are blamed on the length word.
    if (file.size() < checksumAt + 2)
        return refuse(refusal, ImportFault::Truncated, static_cast<long long>(file.size()), 0,
                      static_cast<long long>(checksumAt + 2));
    if (file.size() > checksumAt + 2)
        return refuse(refusal, ImportFault::Length, SECTION_LENGTH_AT, static_cast<long long>(section),
                      static_cast<long long>(file.size() - ENTRY_AT - 2));
    // The entry must hold its 17-byte frame and the AppVar's own length word. This also keeps the
    // fixed offsets read below inside the entry.
    if (section < ENTRY_FRAME + 2) return refuse(refusal, ImportFault::Length, SECTION_LENGTH_AT, static_cast<long long>(section), ENTRY_FRAME + 2);
    if (word(file, ENTRY_AT) != ENTRY_HEADER_LENGTH)
        return refuse(refusal, ImportFault::Length, ENTRY_AT, word(file, ENTRY_AT), ENTRY_HEADER_LENGTH);
    const std::size_t varLength = word(file, VAR_LENGTH_AT);
    if (static_cast<unsigned char>(file[TYPE_AT]) != TYPE_APPVAR)
        return refuse(refusal, ImportFault::VariableType, TYPE_AT, static_cast<unsigned char>(file[TYPE_AT]), TYPE_APPVAR);
    // With a section of 60 the variable must be 43 bytes long; the entry repeats that length just
    // before the data.
    if (varLength + ENTRY_FRAME != section)
        return refuse(refusal, ImportFault::Length, VAR_LENGTH_AT, static_cast<long long>(varLength),
                      static_cast<long long>(section - ENTRY_FRAME));
    if (word(file, VAR_LENGTH2_AT) != varLength)
        return refuse(refusal, ImportFault::Length, VAR_LENGTH2_AT, word(file, VAR_LENGTH2_AT),
                      static_cast<long long>(varLength));

    // The sum covers the entry alone, from its header length word to the last data byte, and its
    // low 16 bits are compared.
    unsigned sum = 0;
    for (std::size_t i = ENTRY_AT; i < checksumAt; i++) sum += static_cast<unsigned char>(file[i]);
    if (word(file, checksumAt) != (sum & 0xFFFF))
        return refuse(refusal, ImportFault::Checksum, static_cast<long long>(checksumAt), word(file, checksumAt),
                      sum & 0xFFFF);

    std::string name = file.substr(NAME_AT, NAME_SIZE);
    // Cuts the zero padding. A name that fills all 8 bytes has none and stays whole.
    name.resize(std::strlen(name.c_str()));
    out->name = name;
    // The data keeps its length word, which readAppVarCourses expects first, and stops before the
    // checksum.
    out->data.assign(file.begin() + static_cast<long>(VAR_DATA_AT), file.begin() + static_cast<long>(checksumAt));
    out->dataOffset = VAR_DATA_AT;
    return true;
}

// Works in two passes: the first proves that the courses fill the data without gap or overlap, the
// second reads the records. `base` is added to every reported position, and *courses is replaced
// only when everything has been read.
bool readAppVarCourses(const std::vector<std::uint8_t>& data, long long base, std::vector<CourseData>* courses,
                       ImportRefusal* refusal)
{
    if (data.size() < 2) return refuse(refusal, ImportFault::Truncated, base);
    // The length word does not count its own two bytes.
    if (word(data.data()) != data.size() - 2)
        return refuse(refusal, ImportFault::Length, base, word(data.data()), static_cast<long long>(data.size() - 2));
    // The size is tested first, so that the letters and the format word are there to compare.
    if (data.size() < OFFSETS_AT || std::memcmp(&data[LETTERS_AT], "QXL", 3) != 0 || word(&data[FORMAT_AT]) != 1)
        return refuse(refusal, ImportFault::NotCourses, base + static_cast<long long>(LETTERS_AT));
    if (data.size() < FIRST_COURSE_AT) return refuse(refusal, ImportFault::Truncated, base + static_cast<long long>(data.size()));

    // First where each course lies: the table says where each starts, and
    // that must be where the one before it ends by its count byte.
    std::size_t starts[MAX_COURSES + 1];
    // Table offsets count from the start of the data, length word included, so they compare
    // directly with `at`.
    std::size_t at = FIRST_COURSE_AT;
    for (int n = 1; n <= MAX_COURSES; n++) {
        const std::size_t tableAt = OFFSETS_AT + 2 * static_cast<std::size_t>(n - 1);
        // If course 1 has 2 records, course 2 must start at 43 + 1 + 2 * 12 = 68. A mismatch is
        // reported at the count byte of the course before, or for course 1, which has none before
        // it, at the table entry itself.
        if (word(&data[tableAt]) != at) {
            refuse(refusal, n == 1 ? ImportFault::Length : ImportFault::CountMismatch,
                   base + static_cast<long long>(n == 1 ? tableAt : starts[n - 2]), word(&data[tableAt]),
                   static_cast<long long>(at));
            refusal->course = n - 1;
            return false;
        }
        // The count byte must exist before it is read to find the next start.
        if (at >= data.size()) return refuse(refusal, ImportFault::Truncated, base + static_cast<long long>(at));
        starts[n - 1] = at;
        // An empty course still takes its count byte.
        at += 1 + RECORD_SIZE * static_cast<std::size_t>(data[at]);
    }
    // No table entry follows the last course, so its count is checked against the end of the data.
    if (at > data.size()) {
        refuse(refusal, ImportFault::CountMismatch, base + static_cast<long long>(starts[MAX_COURSES - 1]));
        refusal->course = MAX_COURSES;
        return false;
    }
    if (at != data.size()) return refuse(refusal, ImportFault::TooManyCourses, base + static_cast<long long>(at));
    starts[MAX_COURSES] = at;

    std::vector<CourseData> read(MAX_COURSES);
    for (int n = 1; n <= MAX_COURSES; n++) {
        const std::size_t count = data[starts[n - 1]];
        CourseData& course = read[static_cast<std::size_t>(n - 1)];
        for (std::size_t k = 0; k < count; k++) {
            std::size_t recordAtOffset = starts[n - 1] + 1 + RECORD_SIZE * k;
            long long position = base + static_cast<long long>(recordAtOffset);
            // Checked before recordAt, which looks up the layout by this byte. The first pass has
            // already shown that the whole record lies inside the data.
            if (data[recordAtOffset] >= RECORD_TYPE_COUNT) {
                refuse(refusal, ImportFault::RecordType, position, data[recordAtOffset]);
                refusal->course = n;
                // Records are reported counted from 1, like courses.
                refusal->record = static_cast<int>(k + 1);
                return false;
            }
            course.push_back(recordAt(data, recordAtOffset, position));
        }
    }
    *courses = std::move(read);
    return true;
}

}  // namespace qxl
