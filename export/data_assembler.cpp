// The two passes over the export's data lines: the first places every label,
// the second evaluates every value, keeps track of which course, record and
// field each value belongs to, and notes the values that do not fit.
#include "export/data_assembler.h"

#include <string_view>

#include "export/ascii.h"
#include "export/data_expression.h"
#include "export/record_fields.h"

namespace qxl {

namespace {

// Both signs are accepted for each size, so -1 and 255 are two spellings of the byte FFh. A value
// outside the range is noted as a misfit but does not stop the assembly.
constexpr int BYTE_MIN = -128, BYTE_MAX = 255;
constexpr int WORD_MIN = -32768, WORD_MAX = 65535;
constexpr int MAX_COURSE_LABEL = 18;

// `text` is a view into the source string, which must stay alive and unchanged until both passes
// are done.
struct SourceLine {
    int number;  // from 1
    std::string_view text;
};

bool isBlank(char c)
{
    // Counting '\r' as blank lets text with CRLF line ends parse like text with plain '\n'.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<SourceLine> splitLines(const std::string& text)
{
    std::vector<SourceLine> lines;
    std::string_view all(text);
    int number = 1;
    // A final '\n' adds no empty line after it, but empty lines in between are kept, so the
    // numbers match what an editor shows.
    while (!all.empty()) {
        std::size_t end = all.find('\n');
        lines.push_back({number++, all.substr(0, end)});
        if (end == std::string_view::npos) break;
        all.remove_prefix(end + 1);
    }
    return lines;
}

// The comment lines hold ISO 8859-1; messages are UTF-8.
std::string latin1ToUtf8(std::string_view s)
{
    std::string out;
    for (char ch : s) {
        // A plain char may be signed, and then every byte from 80h up would pass the test below as
        // a negative number. Example: F6h becomes the pair C3h, B6h.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// One line taken apart: an optional label, an optional directive with its
// operands, or a comment line.
struct Statement {
    std::string_view label;
    bool isComment = false;
    std::string_view comment;  // text of a comment line, without ';' and a trailing ':'
    int size = 0;              // 1 for .DB, 2 for .DW, 0 for no directive
    std::vector<std::string_view> operands;
};

bool isIdent(std::string_view s)
{
    if (s.empty() || !(isAsciiLetter(s[0]) || s[0] == '_')) return false;
    for (char c : s)
        if (!isWordChar(c)) return false;
    return true;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); i++)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

// Cuts the operands at commas outside strings and parentheses, up to a
// trailing comment.  False for an unterminated string.
bool splitOperands(std::string_view s, std::vector<std::string_view>* out)
{
    // Example: `1, (2, 3) ; x` gives `1` and `(2, 3)`. Inside a string, commas, parentheses and
    // semicolons are ordinary characters.
    bool inString = false;
    int depth = 0;
    std::size_t start = 0, i = 0;
    for (; i < s.size(); i++) {
        char c = s[i];
        if (inString) {
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '(') {
            depth++;
        } else if (c == ')') {
            depth--;
        } else if (c == ';') {
            break;
        } else if (c == ',' && depth == 0) {
            out->push_back(trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (inString) return false;
    // Here `i` is at the comment or at the end of the text. What remains is pushed even when
    // empty, so a trailing comma or a directive without values leaves an empty operand, which
    // parseStatement refuses.
    out->push_back(trim(s.substr(start, i - start)));
    return true;
}

bool parseStatement(const SourceLine& line, Statement* st, std::string* error)
{
    std::string_view s = trim(line.text);
    // Tested before the label search, so a colon in a comment line is never taken for the end of a
    // label.
    if (!s.empty() && s[0] == ';') {
        st->isComment = true;
        std::string_view c = trim(s.substr(1));
        if (!c.empty() && c.back() == ':') c.remove_suffix(1);
        st->comment = c;
        return true;
    }
    std::size_t colon = s.find(':');
    // The identifier test keeps a colon inside a string from making a label: in `.DB "a:b"` the
    // text before the colon starts with a dot.
    if (colon != std::string_view::npos && isIdent(s.substr(0, colon))) {
        st->label = s.substr(0, colon);
        s = trim(s.substr(colon + 1));
    }
    // A label alone on its line is complete here. It has no operands, so it takes no bytes in
    // either pass.
    if (s.empty() || s[0] == ';') return true;
    std::size_t nameEnd = 0;
    while (nameEnd < s.size() && !isBlank(s[nameEnd])) nameEnd++;
    std::string_view directive = s.substr(0, nameEnd);
    if (equalsNoCase(directive, ".DB")) st->size = 1;
    else if (equalsNoCase(directive, ".DW")) st->size = 2;
    else {
        *error = "line " + std::to_string(line.number) + ": \"" + std::string(directive) +
                 "\" is not a data directive";
        return false;
    }
    if (!splitOperands(trim(s.substr(nameEnd)), &st->operands)) {
        *error = "line " + std::to_string(line.number) + ": unterminated string";
        return false;
    }
    for (std::string_view op : st->operands) {
        if (op.empty()) {
            *error = "line " + std::to_string(line.number) + ": empty value";
            return false;
        }
    }
    return true;
}

bool isString(std::string_view op)
{
    return op.size() >= 2 && op.front() == '"' && op.back() == '"';
}

// Bytes an operand takes; strings only in .DB.
int operandSize(const Statement& st, std::string_view op)
{
    // The two quotes take no space, so "" in .DB is 0 bytes long; the error value therefore has to
    // be negative.
    if (isString(op)) return st.size == 1 ? static_cast<int>(op.size()) - 2 : -1;
    return st.size;
}

// "Lev7" gives 7, "ELev7" with `prefix` "ELev" too; 0 for anything else.
int courseOfLabel(std::string_view label, std::string_view prefix)
{
    if (label.size() <= prefix.size() || label.substr(0, prefix.size()) != prefix) return 0;
    int n = 0;
    for (char c : label.substr(prefix.size())) {
        // Checking `n` before each further digit bounds it, so a long digit string cannot
        // overflow. "Lev190" reaches 19 and is turned down at the 0.
        if (!isAsciiDigit(c) || n > MAX_COURSE_LABEL) return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= MAX_COURSE_LABEL ? n : 0;
}

// Where the second pass is: which course, record and field the next byte
// belongs to.
struct Place {
    // Keeps its value after a course ends, which tells data behind a course from the header, where
    // it is 0.
    int course = 0;
    bool inCourse = false;
    int record = 0;          // 0: the count byte (or the header)
    long long recordStart = 0;
    std::string comment;
};

// Runs as parse, placeLabels, emit, each needing the result of the one before; a false return
// leaves the reason in *error. The label offsets hold only while operandSize counts exactly the
// bytes that emitOperand appends, so the two must change together.
class Assembly {
public:
    Assembly(std::vector<SourceLine> lines, DataImage* image, std::string* error)
        : lines_(std::move(lines)), image_(image), error_(error)
    {
    }

    // Takes every line apart once, for both passes.
    bool parse()
    {
        statements_.resize(lines_.size());
        for (std::size_t i = 0; i < lines_.size(); i++)
            if (!parseStatement(lines_[i], &statements_[i], error_)) return false;
        return true;
    }

    // Offsets count from the first byte of the lines given. The table is complete before any value
    // is evaluated, so an expression may name a label defined further down.
    bool placeLabels()
    {
        long long offset = 0;
        for (std::size_t i = 0; i < lines_.size(); i++) {
            const SourceLine& line = lines_[i];
            const Statement& st = statements_[i];
            if (!st.label.empty()) {
                // Without this test emplace would silently keep the first offset.
                if (labels_.count(st.label) != 0) return fail(line, "label \"" + std::string(st.label) + "\" defined twice");
                labels_.emplace(std::string(st.label), offset);
            }
            for (std::string_view op : st.operands) {
                int size = operandSize(st, op);
                if (size < 0) return fail(line, "a string in \".DW\"");
                offset += size;
            }
        }
        return true;
    }

    // `place` says where the first byte belongs. The image's old bytes and misfits are dropped
    // first; after a false return it holds only what came before the failing operand.
    bool emit(Place place)
    {
        place_ = std::move(place);
        image_->bytes.clear();
        image_->misfits.clear();
        for (std::size_t i = 0; i < lines_.size(); i++) {
            const SourceLine& line = lines_[i];
            const Statement& st = statements_[i];
            if (st.isComment) {
                startRecord(st.comment);
                continue;
            }
            // Done before the operands, so a value on the label's own line already belongs to the
            // new course.
            if (!st.label.empty()) enterLabel(st.label);
            for (std::string_view op : st.operands)
                if (!emitOperand(line, st, op)) return false;
        }
        return true;
    }

private:
    bool fail(const SourceLine& line, const std::string& why)
    {
        *error_ = "line " + std::to_string(line.number) + ": " + why;
        return false;
    }

    void startRecord(std::string_view comment)
    {
        if (!place_.inCourse) return;
        // Each comment line in a course opens a record, whether or not bytes follow. The numbers
        // therefore match the export's records only while each record is introduced by exactly one
        // comment line.
        place_.record++;
        place_.recordStart = static_cast<long long>(image_->bytes.size());
        place_.comment = latin1ToUtf8(comment);
    }

    void enterLabel(std::string_view label)
    {
        if (int n = courseOfLabel(label, "Lev")) {
            place_ = Place{n, true, 0, 0, ""};
        } else if (courseOfLabel(label, "ELev") != 0) {
            // `course` stays set on purpose: fieldAt would otherwise name the following bytes as
            // header fields.
            place_.inCourse = false;
            place_.record = 0;
            place_.comment.clear();
        }
    }

    std::string fieldAt(long long offset) const
    {
        if (!place_.inCourse) {
            if (place_.course == 0) return headerFieldName(static_cast<int>(offset));
            return "data between courses";
        }
        if (place_.record == 0) return "record count";
        long long within = offset - place_.recordStart;
        // A record's first byte is its type. When that byte is itself the misfit it is not stored
        // yet, so reading it would run past the end of the image; 0 is passed instead.
        int type = within > 0 ? image_->bytes[static_cast<std::size_t>(place_.recordStart)] : 0;
        return recordFieldName(type, static_cast<int>(within));
    }

    bool emitOperand(const SourceLine& line, const Statement& st, std::string_view op)
    {
        if (isString(op)) {
            for (char c : op.substr(1, op.size() - 2)) image_->bytes.push_back(static_cast<std::uint8_t>(c));
            return true;
        }
        long long v = 0;
        // *error_ is both the evaluator's message and the argument of fail, which builds the full
        // text before assigning it.
        if (!evaluateExpression(op, labels_, &v, error_)) return fail(line, *error_);
        long long low = st.size == 1 ? BYTE_MIN : WORD_MIN;
        long long high = st.size == 1 ? BYTE_MAX : WORD_MAX;
        if (v < low || v > high) {
            long long offset = static_cast<long long>(image_->bytes.size());
            // Must be computed before the value's bytes are appended, since the image size is the
            // value's offset. -1 marks a value outside any record.
            const long long within = place_.inCourse && place_.record > 0 ? offset - place_.recordStart : -1;
            image_->misfits.push_back({place_.course, place_.record, place_.comment, fieldAt(offset), v, st.size,
                                       line.number, static_cast<int>(within)});
        }
        // Unsigned arithmetic gives negative values their two's complement bytes, low byte first:
        // -2 in .DW becomes FEh, FFh. A misfit keeps its low bits, so 300 in .DB is stored as 2Ch
        // and later offsets stay right.
        auto u = static_cast<unsigned long long>(v);
        image_->bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        if (st.size == 2) image_->bytes.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
        return true;
    }

    std::vector<SourceLine> lines_;
    std::vector<Statement> statements_;
    DataImage* image_;
    std::string* error_;
    LabelTable labels_;
    Place place_;
};

bool isLabelLine(const SourceLine& line, std::string_view label)
{
    std::string_view s = trim(line.text);
    // The label must stand alone: a value or comment after the colon makes the line no match.
    return s.size() == label.size() + 1 && s.substr(0, label.size()) == label && s.back() == ':';
}

}  // namespace

std::string describeMisfitWithin(const FieldMisfit& m)
{
    // Stays empty for the header, and the comma before "field" is then left out.
    std::string where = m.course != 0 && m.record == 0 ? "count byte" : "";
    if (m.record > 0) {
        where = "export record " + std::to_string(m.record);
        if (!m.comment.empty()) where += " \"" + m.comment + "\"";
    }
    const char* kind = m.size == 1 ? "a byte (-128 to 255)" : "a word (-32768 to 65535)";
    return where + (where.empty() ? "" : ", ") + "field \"" + m.field + "\": " + std::to_string(m.value) +
           " does not fit " + kind;
}

std::string describeMisfit(const FieldMisfit& m)
{
    return (m.course == 0 ? std::string("data header") : "course " + std::to_string(m.course)) + ", " +
           describeMisfitWithin(m);
}

bool assembleDataSection(const std::string& source, DataImage* image, std::string* error)
{
    std::vector<SourceLine> all = splitLines(source);
    std::size_t first = 0;
    while (first < all.size() && !isLabelLine(all[first], "SOD")) first++;
    if (first == all.size()) {
        *error = "the text has no data section (no line \"SOD:\")";
        return false;
    }
    // Searching from the start line on ignores an "EOD:" that stands earlier in the text.
    std::size_t last = first;
    while (last < all.size() && !isLabelLine(all[last], "EOD")) last++;
    if (last == all.size()) {
        *error = "the data section has no end (no line \"EOD:\" after \"SOD:\")";
        return false;
    }
    // The end line is included so that its label gets an offset and expressions can use it. The
    // lines were numbered before this cut, so messages count from the top of the whole text.
    Assembly assembly({all.begin() + static_cast<long>(first), all.begin() + static_cast<long>(last) + 1}, image,
                      error);
    return assembly.parse() && assembly.placeLabels() && assembly.emit(Place{});
}

bool assembleCourseRecords(const std::string& records, int course, DataImage* image, std::string* error)
{
    Assembly assembly(splitLines(records), image, error);
    // Starts inside the course at record 0 without needing a "Lev" label, so the first comment
    // line opens record 1. Line numbers count within `records`.
    return assembly.parse() && assembly.placeLabels() && assembly.emit(Place{course, true, 0, 0, ""});
}

}  // namespace qxl
