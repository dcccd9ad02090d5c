// Reading an exported source back in tests: undoing its CR LF and ISO 8859-1
// encoding, cutting out a course, and splitting its records into fields the
// way the assembler sizes them (".DB" one byte per value, ".DW" two).
#pragma once

#include <string>
#include <vector>

namespace qxl {

// `bytes` with CR LF turned into "\n" and ISO 8859-1 bytes into UTF-8.
// Sets *lineEndsOk to false when a CR or LF appears other than as CR LF.
std::string decodeExport(const std::string& bytes, bool* lineEndsOk);

// The text of decoded source between course n's count-byte line and its end
// label; empty when the course's labels are not both there.
std::string courseBody(const std::string& decoded, int n);

struct Field {
    int size;           // bytes: 1 for .DB, 2 for .DW
    std::string value;  // as written, e.g. "45", "-1h", "00000101b"
};

struct Record {
    std::string comment;  // the name in "; name:"
    std::vector<Field> fields;
    std::string values() const;  // the field values joined by single blanks
    std::string sizes() const;   // the field sizes, e.g. "1 1 2 2 2 2 2"
    int bytes() const;
};

// Splits a course body into its records.  A line that is neither a comment,
// a .DB/.DW line nor empty gives a record with comment "?" so that a test
// sees it.
std::vector<Record> parseRecords(const std::string& body);

}  // namespace qxl
