// The export source read line by line against the lines the export writes.
#include "export/source_reading.h"

#include <cstring>

#include "export/ascii.h"
#include "export/source_frame.h"
#include "export/source_text.h"
#include "model/project.h"

namespace qxl {

namespace {

// The text split into lines, without their CR LF or LF.
struct Lines {
    std::vector<std::string> lines;
    bool endsWithLineEnd = false;
};

Lines splitLines(const std::string& text)
{
    Lines out;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) {
            if (begin < text.size()) out.lines.push_back(text.substr(begin));
            else out.endsWithLineEnd = !text.empty();
            break;
        }
        std::size_t stop = end > begin && text[end - 1] == '\r' ? end - 1 : end;
        out.lines.push_back(text.substr(begin, stop - begin));
        begin = end + 1;
    }
    return out;
}

// What the export writes, split the same way.
std::vector<std::string> exportLines(void (*write)(std::string*))
{
    std::string text;
    write(&text);
    return splitLines(text).lines;
}

// How a record of one kind is written: its comment and its lines.  In a
// line, '#' stands for a plain decimal, '$' for decimal digits the assembler
// reads as hexadecimal (the "h" follows in the line), '%' for the eight
// binary digits of the settings' flags (the "b" follows).  The type byte is
// written out, so a comment and a type that do not belong together do not
// match.
struct RecordText {
    const char* comment;  // UTF-8, as in the export's code
    const char* lines[9];
};

const RecordText RECORD_TEXTS[] = {
    {"; Fönsterinställningar:", {".DB\t0", ".DB\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DW\t#"}},
    {"; Starplatta och hål:", {".DB\t1", ".DB\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DB\t#", ".DB\t#"}},
    {"; Baninställningar:", {".DB\t3", ".DB\t%b", ".DB\t$h, $h", ".DB\t$h, $h", ".DW\t#", ".DW\t#, #"}},
    {"; Backe:", {".DB\t4", ".DB\t#", ".DW\t#", ".DW\t#", ".DB\t#", ".DB\t#", ".DB\t#", ".DB\t#, #, #"}},
    {"; Vägg runt backe:", {".DB\t5", ".DB\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DW\t#"}},
    {"; Vanlig vägg:", {".DB\t2", ".DB\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DW\t#"}},
    {"; Vägg i backe:", {".DB\t6", ".DB\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DW\t#", ".DB\t#", ".DB\t#"}},
    {"; Vanlig vägg - ändpunkt:", {".DB\t2", ".DB\t#", ".DW\t#", ".DW\t#", ".DW\t#, #", ".DW\t#"}},
    {"; Vägg i backe - ändpunkt:", {".DB\t6", ".DB\t#", ".DW\t#", ".DW\t#", ".DW\t#, #", ".DB\t#, #"}},
};

// A number as the export writes it: an optional '-', then "0" or digits
// without a leading zero.  `base` reads the digits (the "h" values are
// decimal digits the assembler takes as hexadecimal).
bool readNumber(const std::string& line, std::size_t* at, int base, long long* value)
{
    std::size_t i = *at;
    bool negative = i < line.size() && line[i] == '-';
    if (negative) i++;
    std::size_t first = i;
    while (i < line.size() && isAsciiDigit(line[i])) i++;
    std::size_t digits = i - first;
    if (digits == 0 || digits > 9 || (digits > 1 && line[first] == '0')) return false;
    long long v = 0;
    for (std::size_t k = first; k < i; k++) v = v * base + (line[k] - '0');
    *value = negative ? -v : v;
    *at = i;
    return true;
}

bool readFlags(const std::string& line, std::size_t* at, long long* value)
{
    if (*at + 8 > line.size()) return false;
    long long v = 0;
    for (std::size_t k = *at; k < *at + 8; k++) {
        if (line[k] != '0' && line[k] != '1') return false;
        v = v * 2 + (line[k] - '0');
    }
    *value = v;
    *at += 8;
    return true;
}

// Matches one line against its pattern, appending the numbers it holds to
// *record (the type byte's digit included).
bool matchLine(const std::string& line, const char* pattern, DataRecord* record)
{
    std::size_t at = 0;
    for (const char* p = pattern; *p != '\0'; p++) {
        long long value = 0;
        bool isField = true;
        bool ok = true;
        if (*p == '#') ok = readNumber(line, &at, 10, &value);
        else if (*p == '$') ok = readNumber(line, &at, 16, &value);
        else if (*p == '%') ok = readFlags(line, &at, &value);
        else if (p == pattern + 4 && isAsciiDigit(*p)) ok = readNumber(line, &at, 10, &value) && value == *p - '0';
        else {
            isField = false;
            ok = at < line.size() && line[at] == *p;
            at++;
        }
        if (!ok) return false;
        if (isField) {
            if (record->fieldCount >= static_cast<int>(record->value.size())) return false;
            record->value[static_cast<std::size_t>(record->fieldCount++)] = value;
        }
    }
    return at == line.size();
}

// The comment line in the export's ISO 8859-1 bytes.
std::string latin1(const char* utf8)
{
    std::string out;
    putText(&out, utf8);
    return out;
}

// Reads the lines of the export source from a cursor, refusing at the first
// line that is not the export's.
class SourceReader {
public:
    SourceReader(const Lines& lines, ImportRefusal* refusal) : lines_(lines), refusal_(refusal)
    {
        for (const RecordText& r : RECORD_TEXTS) comments_.push_back(latin1(r.comment));
    }

    bool atEnd() const { return next_ >= lines_.lines.size(); }
    std::size_t lineNumber() const { return next_ + 1; }

    // The next line must be `expected`.
    bool expect(const std::string& expected)
    {
        if (!atEnd() && lines_.lines[next_] == expected) {
            next_++;
            return true;
        }
        return refuse(expected);
    }

    bool expectAll(const std::vector<std::string>& expected)
    {
        for (const std::string& line : expected)
            if (!expect(line)) return false;
        return true;
    }

    bool peekIs(const std::string& line) const { return !atEnd() && lines_.lines[next_] == line; }

    // One record: its blank line, comment and value lines.
    bool readRecord(DataRecord* record)
    {
        if (!expect("")) return false;
        return readRecordBody(record);
    }

    // The comment and value lines of a record, the blank line already read.
    bool readRecordBody(DataRecord* record)
    {
        const RecordText* kind = recordTextOf(atEnd() ? std::string() : lines_.lines[next_]);
        if (kind == nullptr) return refuseUnknownRecord();
        *record = DataRecord{};
        record->fromText = true;
        record->position = static_cast<long long>(lineNumber());
        next_++;
        for (const char* pattern : kind->lines) {
            if (pattern == nullptr) break;
            if (atEnd() || !matchLine(lines_.lines[next_], pattern, record)) return refuse(patternText(pattern));
            next_++;
        }
        return true;
    }

    // What the caller expected where a line did not match.
    bool refuse(const std::string& expected)
    {
        refusal_->fault = ImportFault::SourceLine;
        refusal_->kind = ImportKind::ExportSource;
        refusal_->position = static_cast<long long>(lineNumber());
        refusal_->expectedText = readable(expected);
        return false;
    }

    bool refuseAt(ImportFault fault)
    {
        refusal_->fault = fault;
        refusal_->kind = ImportKind::ExportSource;
        refusal_->position = static_cast<long long>(lineNumber());
        return false;
    }

    ImportRefusal* refusal() { return refusal_; }
    const Lines& lines() const { return lines_; }

private:
    const RecordText* recordTextOf(const std::string& line) const
    {
        for (std::size_t k = 0; k < comments_.size(); k++)
            if (line == comments_[k] || line == RECORD_TEXTS[k].comment) return &RECORD_TEXTS[k];
        return nullptr;
    }

    // A comment line followed by a type byte the export never writes is
    // refused as that; anything else as a line that is not the export's.
    bool refuseUnknownRecord()
    {
        if (!atEnd() && next_ + 1 < lines_.lines.size() && lines_.lines[next_].rfind(";", 0) == 0) {
            const std::string& typeLine = lines_.lines[next_ + 1];
            std::size_t at = 4;
            long long type = 0;
            if (typeLine.compare(0, 4, ".DB\t") == 0 && readNumber(typeLine, &at, 10, &type) && at == typeLine.size() &&
                (type < 0 || type >= RECORD_TYPE_COUNT)) {
                next_++;
                refusal_->found = type;
                return refuseAt(ImportFault::RecordType);
            }
        }
        return refuse("; Vanlig vägg:");
    }

    // A pattern as text for the message: the number marks as "N".
    static std::string patternText(const char* pattern)
    {
        std::string out;
        for (const char* p = pattern; *p != '\0'; p++) out += (*p == '#' || *p == '$') ? std::string("N") : *p == '%' ? std::string("00000000") : std::string(1, *p);
        return out;
    }

    // Tabs shown as "\t" (every expected line is ASCII or UTF-8).
    static std::string readable(const std::string& line)
    {
        std::string out;
        for (char c : line) out += c == '\t' ? std::string("\\t") : std::string(1, c);
        return out;
    }

    const Lines& lines_;
    ImportRefusal* refusal_;
    std::size_t next_ = 0;
    std::vector<std::string> comments_;
};

std::string courseLabel(const char* prefix, int n)
{
    return prefix + std::to_string(n) + ":";
}

// Course n: its label and count byte, its records, its end label.
bool readCourse(SourceReader& in, int n, CourseData* records)
{
    std::string head;
    writeCourseHead(&head, n);
    if (!in.expectAll(splitLines(head).lines)) return false;
    const std::string end = courseLabel("ELev", n);
    for (;;) {
        if (!in.expect("")) return false;
        if (in.peekIs(end)) break;
        DataRecord record;
        if (!in.readRecordBody(&record)) return false;
        records->push_back(record);
    }
    // The end label's blank line was read as the one before a record.
    std::string tail;
    writeCourseEnd(&tail, n);
    std::vector<std::string> lines = splitLines(tail).lines;
    lines.erase(lines.begin());
    return in.expectAll(lines);
}

}  // namespace

bool readExportSource(const std::string& text, std::vector<CourseData>* courses, ImportRefusal* refusal)
{
    Lines lines = splitLines(text);
    SourceReader in(lines, refusal);
    if (!in.expectAll(exportLines(writeProgram)) || !in.expectAll(exportLines(writeOffsetTable))) return false;

    std::vector<CourseData> read(MAX_COURSES);
    for (int n = 1; n <= MAX_COURSES; n++)
        if (!readCourse(in, n, &read[static_cast<std::size_t>(n - 1)])) return false;

    if (in.peekIs(courseLabel("Lev", MAX_COURSES + 1))) return in.refuseAt(ImportFault::TooManyCourses);
    std::vector<std::string> end = exportLines(writeSourceEnd);
    if (!in.expectAll(end)) return false;
    if (!in.atEnd()) return in.refuse("");
    *courses = std::move(read);
    return true;
}

bool readCourseRecordsText(const std::string& text, CourseData* records, ImportRefusal* refusal)
{
    Lines lines = splitLines(text);
    SourceReader in(lines, refusal);
    records->clear();
    while (!in.atEnd()) {
        DataRecord record;
        if (!in.readRecord(&record)) return false;
        records->push_back(record);
    }
    return true;
}

}  // namespace qxl
