// Record layouts and the comparison of a read record with an exported one.
#include "export/data_records.h"

#include "export/record_fields.h"

namespace qxl {

namespace {

// Index 0 is the type byte, and the entries past the last size are zero. Type 4 is the longest
// with ten fields, 1+1+2+2+1+1+1+1+1+1 = 12, so eleven entries still leave it a closing zero.
constexpr std::array<int, 11> LAYOUTS[RECORD_TYPE_COUNT] = {
    {1, 1, 2, 2, 2, 2, 2},           // 0 window
    {1, 1, 2, 2, 2, 2, 1, 1},        // 1 start plate and hole
    {1, 1, 2, 2, 2, 2, 2},           // 2 wall on flat ground
    {1, 1, 1, 1, 1, 1, 2, 2, 2},     // 3 settings
    {1, 1, 2, 2, 1, 1, 1, 1, 1, 1},  // 4 slope
    {1, 1, 2, 2, 2, 2, 2},           // 5 wall around the slope
    {1, 1, 2, 2, 2, 2, 1, 1},        // 6 wall on the slope
};

constexpr int layoutSize(const std::array<int, 11>& layout)
{
    int sum = 0;
    for (int size : layout) sum += size;
    return sum;
}

// Each type is named by hand, so a new layout needs its own term here.
static_assert(layoutSize(LAYOUTS[0]) == RECORD_SIZE && layoutSize(LAYOUTS[1]) == RECORD_SIZE &&
                  layoutSize(LAYOUTS[2]) == RECORD_SIZE && layoutSize(LAYOUTS[3]) == RECORD_SIZE &&
                  layoutSize(LAYOUTS[4]) == RECORD_SIZE && layoutSize(LAYOUTS[5]) == RECORD_SIZE &&
                  layoutSize(LAYOUTS[6]) == RECORD_SIZE,
              "every record layout is 12 bytes");

}  // namespace

// A type outside 0..6 gets the all-zero layout, which reads as a record without fields.
const std::array<int, 11>& recordLayout(int type)
{
    static const std::array<int, 11> none{};
    return type >= 0 && type < RECORD_TYPE_COUNT ? LAYOUTS[type] : none;
}

// A word read as -1 matches an expected 65535, since their low 16 bits agree; from a source the
// same pair differs.
bool fieldMatches(const DataRecord& record, int index, long long expected)
{
    long long read = record.value[static_cast<std::size_t>(index)];
    if (record.fromText) return read == expected;
    int size = recordLayout(record.type())[static_cast<std::size_t>(index)];
    unsigned long long mask = size == 1 ? 0xFFull : 0xFFFFull;
    return ((static_cast<unsigned long long>(read) ^ static_cast<unsigned long long>(expected)) & mask) == 0;
}

bool sameRecord(const DataRecord& read, const DataRecord& exported)
{
    // Equal field counts keep the loop within the fields both records hold.
    if (read.type() != exported.type() || read.fieldCount != exported.fieldCount) return false;
    for (int i = 0; i < read.fieldCount; i++)
        if (!fieldMatches(read, i, exported.value[static_cast<std::size_t>(i)])) return false;
    return true;
}

}  // namespace qxl
