// The 12-byte records of the calculator's course data as the import reads
// them, from either the variable file's bytes or the export source's lines:
// each field's value and size, and where the record stands in its file.
#pragma once

#include <array>
#include <vector>

namespace qxl {

// The record types the export writes.
constexpr int RECORD_TYPE_COUNT = 7;

// The sizes in bytes of a record's fields, the type byte first, for the
// types 0..6 (zero-terminated).  Every layout adds up to RECORD_SIZE.
const std::array<int, 11>& recordLayout(int type);

struct DataRecord {
    // The fields in record order, the type first.  From a variable file a
    // word is read signed and a byte unsigned; from a source each value is
    // the number written there ("97h" read as hexadecimal, "101b" binary).
    std::array<long long, 10> value{};
    int fieldCount = 0;
    // Whether the values are the source's own numbers (compared exactly) or
    // bytes of a variable (compared modulo their field's size).
    bool fromText = false;
    long long position = 0;  // offset of the type byte, or line of the comment

    int type() const { return static_cast<int>(value[0]); }
};

// Whether `expected`, a value the export computes for field `index` of
// `record`, is what the record holds there.
bool fieldMatches(const DataRecord& record, int index, long long expected);

// Whether the two records hold the same type and field values (each
// compared as fieldMatches does for `read`).
bool sameRecord(const DataRecord& read, const DataRecord& exported);

// The records of one course, in file order.
using CourseData = std::vector<DataRecord>;

}  // namespace qxl
