// Names of the fields of the calculator's data: the 12-byte course records
// and the header in front of the courses, so that a value that does not fit
// its field can be reported by what it means.
#pragma once

#include <string>

namespace qxl {

constexpr int RECORD_SIZE = 12;

// Returns the English name of the field that covers byte `offset` (0..11) of
// a record whose first byte (its type) is `type`.  Types outside 0..6 and
// offsets outside the record get a generic name.
std::string recordFieldName(int type, int offset);

// Returns the name of the field at byte `offset` of the data header: the
// letters "QXL", the format word and the 18 course offsets.
std::string headerFieldName(int offset);

}  // namespace qxl
