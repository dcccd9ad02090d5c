// The field layout of the calculator's course records, by record type, as
// the game reads them.  Only used to name fields in messages.
#include "export/record_fields.h"

#include <iterator>

#include "model/project.h"

namespace qxl {

namespace {

struct Field {
    int offset;        // first byte of the field within the record
    const char* name;
};

// Each list starts at offset 0 and is ordered by offset; a field reaches to
// the next one.
constexpr Field TYPE0[] = {{0, "record type"},      {1, "unused byte"},    {2, "course width - 94"},
                           {4, "course height - 62"}, {6, "start-screen x"}, {8, "start-screen y"},
                           {10, "unused word"}};
constexpr Field TYPE1[] = {{0, "record type"},   {1, "start-plate direction"},     {2, "start-plate x"},
                           {4, "start-plate y"}, {6, "hole x"},                    {8, "hole y"},
                           {10, "start-plate side 1 length"}, {11, "start-plate side 2 length"}};
// Types 2 and 5: a wall on flat ground and a wall along the slope.
constexpr Field FLAT_WALL[] = {{0, "record type"}, {1, "angle"}, {2, "X"},          {4, "Y"},
                               {6, "start"},       {8, "slut"},  {10, "unused word"}};
constexpr Field TYPE3[] = {{0, "record type"},
                           {1, "flags"},
                           {2, "rolling energy, whole percent"},
                           {3, "rolling energy, tenths"},
                           {4, "bounce energy, whole percent"},
                           {5, "bounce energy, tenths"},
                           {6, "ball angle"},
                           {8, "unused word"},
                           {10, "unused word"}};
constexpr Field TYPE4[] = {{0, "record type"},  {1, "unused byte"},  {2, "slope x0"},    {4, "slope y0"},
                           {6, "slope length"}, {7, "slope width"}, {8, "slope height"}, {9, "unused byte"}};
constexpr Field TYPE6[] = {{0, "record type"}, {1, "angle"}, {2, "X"}, {4, "Y"}, {6, "start"}, {8, "slut"},
                           {10, "ground height at the start end (Z1)"}, {11, "ground height at the far end (Z2)"}};

struct Layout {
    const Field* fields;
    int count;
};

template <std::size_t N>
constexpr Layout layout(const Field (&fields)[N])
{
    return {fields, static_cast<int>(N)};
}

// Indexed by record type.
constexpr Layout LAYOUTS[] = {layout(TYPE0), layout(TYPE1), layout(FLAT_WALL), layout(TYPE3),
                              layout(TYPE4), layout(FLAT_WALL), layout(TYPE6)};
static_assert(std::size(LAYOUTS) == 7, "one layout per record type 0..6");

constexpr int HEADER_SIGNATURE = 3;  // "QXL"
constexpr int HEADER_VERSION = 2;    // the word 1
constexpr int COURSE_COUNT = MAX_COURSES;  // offsets in the header

}  // namespace

std::string recordFieldName(int type, int offset)
{
    if (offset < 0 || offset >= RECORD_SIZE) return "byte " + std::to_string(offset + 1) + " beyond the record";
    if (type < 0 || type >= static_cast<int>(std::size(LAYOUTS)))
        return "byte " + std::to_string(offset + 1) + " of a record of unknown type";
    const Layout& l = LAYOUTS[type];
    const char* name = l.fields[0].name;
    for (int i = 0; i < l.count && l.fields[i].offset <= offset; i++) name = l.fields[i].name;
    return name;
}

std::string headerFieldName(int offset)
{
    if (offset >= 0 && offset < HEADER_SIGNATURE) return "signature \"QXL\"";
    offset -= HEADER_SIGNATURE;
    if (offset >= 0 && offset < HEADER_VERSION) return "format word";
    offset -= HEADER_VERSION;
    if (offset >= 0 && offset < 2 * COURSE_COUNT) return "offset of course " + std::to_string(offset / 2 + 1);
    return "byte " + std::to_string(offset + HEADER_SIGNATURE + HEADER_VERSION + 1) + " of the data header";
}

}  // namespace qxl
