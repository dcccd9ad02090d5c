// A small two-pass assembler for the data part of the export text: the lines
// from the label "SOD:" to the label "EOD:", which the calculator program
// copies into the AppVar QXLEVEL.  It knows labels, ".DB" and ".DW" with
// comma lists, decimal numbers, numbers with an "h" (hexadecimal) or "b"
// (binary) suffix, strings in ".DB", and label arithmetic with + - * / and
// parentheses.  That is every form the export writes there, so the AppVar
// bytes come from the export text itself and not from a second encoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qxl {

// A value that does not fit its field: a byte outside -128..255 or a word
// outside -32768..65535.  The assembler keeps its low bits, as an assembler
// that only warns would.
struct FieldMisfit {
    int course;            // course 1..18; 0 in the data header
    int record;           // the record's number in its course, from 1; 0 for the header and count byte
    std::string comment;  // the comment line that names the record, in UTF-8; empty when none
    std::string field;    // what the field means (record_fields.h)
    long long value;
    int size;  // 1 for a ".DB" value, 2 for a ".DW" value
    int line;  // line of the text the value stands on, from 1
    int offset = -1;  // the field's first byte within its record; -1 outside a course's records
};

// One line of English that names the course, the export record (numbered as
// the export writes them, not as the course's list) and the field, e.g.
// course 2, export record 2 "Starplatta och hål", field "start-plate side 1
// length": 300 does not fit a byte (-128 to 255).
std::string describeMisfit(const FieldMisfit& misfit);

// describeMisfit without the course in front: from the export record (or
// "count byte") on, for a caller that names the course and element itself.
std::string describeMisfitWithin(const FieldMisfit& misfit);

struct DataImage {
    std::vector<std::uint8_t> bytes;     // from SOD (offset 0) up to EOD
    std::vector<FieldMisfit> misfits;    // in text order
};

// Assembles the lines from "SOD:" to "EOD:" of a whole export text (CR LF or
// LF line ends, ISO 8859-1 comments) into *image, replacing what it held.
// SOD is placed at 0, so label differences mean what they mean on the
// calculator.  Returns false with a reason in *error (naming the line) when
// there is no SOD or EOD, or a line is not one of the forms above, uses an
// unknown label or divides by zero.  Misfits are not errors: they are listed
// in image->misfits.
bool assembleDataSection(const std::string& source, DataImage* image, std::string* error);

// Assembles the records of one course as the export writes them between a
// course's count byte and its end label (no labels), reporting misfits as
// course `course`.  Same failures as assembleDataSection, except that no SOD
// or EOD is looked for.
bool assembleCourseRecords(const std::string& records, int course, DataImage* image, std::string* error);

}  // namespace qxl
