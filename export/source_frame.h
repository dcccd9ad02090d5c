// The frame of the export source around the course records: the calculator
// program that (re)creates the AppVar QXLEVEL, the data header with the table
// of course offsets, each course's labels and count byte, and the end.
#pragma once

#include <string>

namespace qxl {

// Appends the program: the assembly header, the Z80 code that deletes
// QXLEVEL and, unless Ans is 0, creates it again from the bytes SOD..EOD, the
// variable's name, the label SOD and the data header's "QXL" and word 1.
void writeProgram(std::string* text);

// Appends the offsets of the 18 courses' count bytes, each 43 (the AppVar's
// length field and the 41-byte header) plus the course label's distance from
// Levs, then the label Levs.
void writeOffsetTable(std::string* text);

// Appends the label of course `n` and its count byte, which the assembler
// computes from the course's two labels (every record is 12 bytes).
void writeCourseHead(std::string* text, int n);

// Appends the end label of course `n`.
void writeCourseEnd(std::string* text, int n);

// Appends the label EOD and the end directives.  The text ends with ".end"
// and no line end.
void writeSourceEnd(std::string* text);

}  // namespace qxl
