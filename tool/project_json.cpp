// Writing and reading the JSON form with nlohmann::json.  Reading makes two
// passes of nlohmann's SAX parser over the text: the first refuses what
// strict JSON does not allow, each with its line and column; the second,
// over text that passed, builds the records from the events and refuses
// what is not a project.  No document tree is built.
#include "tool/project_json.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>

#include "model/course_list.h"
#include "model/records.h"
#include "tool/json_fields.h"
#include "tool/json_position.h"
#include "tool/tool_kinds.h"

namespace qxl {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Records of any other id keep it and carry this name.
constexpr const char* UNKNOWN_KIND = UNKNOWN_KIND_NAME;
constexpr int FORMAT_VERSION = 0;  // the project file's version byte

const char* kindName(int id)
{
    const ToolKind* kind = toolKindOfId(id);
    return kind != nullptr ? kind->name : UNKNOWN_KIND;
}

// The id of a known kind's name, or -1 ("unknown" included, which names no
// single id).
int kindId(const std::string& name)
{
    const ToolKind* kind = toolKindNamed(name);
    return kind != nullptr ? kind->id : -1;
}

// A named member's value as the JSON form writes it.
ordered_json fieldValue(const JsonField& f, std::int16_t stored)
{
    switch (f.form) {
    case FieldForm::Size: return static_cast<int>(stored) + f.offset;
    case FieldForm::Flag:
        if (stored == 0 || stored == 1) return stored == 1;
        return stored;
    case FieldForm::Setting:
        if (stored == STANDARD) return STANDARD_NAME;
        return stored;
    case FieldForm::Number: break;
    }
    return stored;
}

// An object on one line, spaced as people write it: {"a": 1, "b": [1, 2]}.
std::string oneLine(const ordered_json& object)
{
    std::string line = "{";
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it != object.begin()) line += ", ";
        line += json(it.key()).dump() + ": ";
        if (it->is_array()) {
            line += "[";
            for (std::size_t i = 0; i < it->size(); i++) line += (i == 0 ? "" : ", ") + (*it)[i].dump();
            line += "]";
        } else {
            line += it->dump();
        }
    }
    return line + "}";
}

// A record of a known kind with its named members, then the slots the kind
// does not use that are not 0; any other with its id and the seven slots.
std::string recordLine(const element* e)
{
    const ToolKind* kind = toolKindOfId(e->id);
    ordered_json record = {{"kind", kindName(e->id)}};
    if (kind == nullptr) {
        ordered_json coords = ordered_json::array();
        for (std::int16_t c : e->coords) coords.push_back(c);
        record["id"] = e->id;
        record["coords"] = coords;
        return oneLine(record);
    }
    for (int i = 0; i < kind->fieldCount; i++) {
        const JsonField& f = kind->fields[i];
        record[f.name] = fieldValue(f, fieldSlot(f, *e));
    }
    for (int slot = 0; slot < ELEMENT_SLOTS; slot++)
        if (!jsonSlotNamed(*kind, slot) && e->coords[slot] != 0) record[unusedSlotName(slot)] = e->coords[slot];
    return oneLine(record);
}

// A character iterator over the text that counts how far the parser has
// read, so that the strictness checks can name the place of what they find.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* p, std::size_t* consumed) : p_(p), consumed_(consumed) {}
    reference operator*() const { return *p_; }
    CountingIterator& operator++()
    {
        ++p_;
        ++*consumed_;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& o) const { return p_ == o.p_; }
    bool operator!=(const CountingIterator& o) const { return p_ != o.p_; }

private:
    const char* p_;
    std::size_t* consumed_;
};

bool isNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The first index of the number token that ends before `consumed` (the
// parser has read one character past a number unless the text ended).
std::size_t numberStart(const std::string& text, std::size_t consumed)
{
    std::size_t end = consumed < text.size() ? consumed : text.size();
    if (end > 0 && !isNumberChar(text[end - 1])) end--;
    std::size_t start = end;
    while (start > 0 && isNumberChar(text[start - 1])) start--;
    return start;
}

// The index of the opening quote of the string whose closing quote is the
// last character read.  Escapes come in pairs, so a quote after an odd
// number of backslashes is part of the string.
std::size_t stringStart(const std::string& text, std::size_t consumed)
{
    for (std::size_t i = consumed >= 2 ? consumed - 2 : 0; i > 0; i--) {
        if (text[i] != '"') continue;
        std::size_t backslashes = 0;
        while (backslashes < i && text[i - 1 - backslashes] == '\\') backslashes++;
        if (backslashes % 2 == 0) return i;
    }
    return 0;
}

std::string place(const std::string& text, std::size_t index)
{
    TextPosition p = positionInText(text, index + 1);
    return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": ";
}

// nlohmann's messages start with its own error id ("[json.exception...]")
// and its own count of the place; keep only what was wrong.
std::string parseReason(const std::string& what)
{
    std::string reason = what;
    if (!reason.empty() && reason[0] == '[') {
        std::size_t close = reason.find("] ");
        if (close != std::string::npos) reason.erase(0, close + 2);
    }
    const std::string located = "parse error at line ";
    if (reason.compare(0, located.size(), located) == 0) {
        std::size_t colon = reason.find(": ");
        if (colon != std::string::npos) reason.erase(0, colon + 2);
    }
    if (reason.compare(0, 13, "parse error: ") == 0) reason.erase(0, 13);
    return reason;
}

// The number token as the text has it is an integer (no fraction, no
// exponent): the parser hands integers beyond 64 bits over as floating
// point, and those are too large, not fractional.
bool isIntegerToken(const std::string& raw)
{
    return !raw.empty() && raw.find_first_of(".eE") == std::string::npos;
}

// The members of the open objects, for the duplicate check, in as little
// memory as the text allows: a member is its place in the text and its
// length (8 bytes), its name read back from the text; only a name written
// with escapes is kept as decoded text.  An object's members are compared
// once, sorted, when it closes; nothing is kept per object but where its
// members begin (4 bytes).  So a document of nested objects, or of one object with
// millions of members, costs a few bytes per member and per level.
class MemberNames {
public:
    explicit MemberNames(const std::string& text) : text_(text) {}

    void open() { levels_.push_back(static_cast<std::uint32_t>(members_.size())); }
    // `name` as decoded, whose opening quote is at `quote` in the text.
    void add(const std::string& name, std::size_t quote)
    {
        Member m{static_cast<std::uint32_t>(quote), static_cast<std::uint32_t>(name.size())};
        if (text_.compare(quote + 1, name.size(), name) != 0 || text_[quote + 1 + name.size()] != '"') {
            m.length = ESCAPED | static_cast<std::uint32_t>(escaped_.size());
            escaped_.push_back(name);
        }
        members_.push_back(m);
    }
    // The first repeated member of the innermost object (by the place of its
    // second appearance), with that place; false when there is none.  The
    // object is closed either way.
    bool closeFindingRepeat(std::string* name, std::size_t* at)
    {
        bool found = repeatIn(levels_.size() - 1, name, at);
        // Escaped names are added in order: the object's own are the last.
        std::size_t escapedKept = escaped_.size();
        for (std::size_t m = levels_.back(); m < members_.size(); m++)
            if ((members_[m].length & ESCAPED) != 0) escapedKept = std::min<std::size_t>(escapedKept, members_[m].length & ~ESCAPED);
        members_.resize(levels_.back());
        escaped_.resize(escapedKept);
        levels_.pop_back();
        return found;
    }
    // The earliest repeat in any object still open.
    bool repeatInOpenObjects(std::string* name, std::size_t* at)
    {
        bool found = false;
        for (std::size_t level = 0; level < levels_.size(); level++) {
            std::string n;
            std::size_t a = 0;
            if (repeatIn(level, &n, &a) && (!found || a < *at)) *name = n, *at = a, found = true;
        }
        return found;
    }

private:
    static constexpr std::uint32_t ESCAPED = 0x80000000u;
    struct Member {
        std::uint32_t quote;   // the opening quote in the text
        std::uint32_t length;  // of the name, or ESCAPED | its index in escaped_
    };

    std::string_view nameOf(const Member& m) const
    {
        if ((m.length & ESCAPED) != 0) return escaped_[m.length & ~ESCAPED];
        return std::string_view(text_).substr(m.quote + 1, m.length);
    }

    bool repeatIn(std::size_t level, std::string* name, std::size_t* at)
    {
        std::size_t first = levels_[level];
        std::size_t last = level + 1 < levels_.size() ? levels_[level + 1] : members_.size();
        auto begin = members_.begin() + static_cast<std::ptrdiff_t>(first);
        auto end = members_.begin() + static_cast<std::ptrdiff_t>(last);
        std::sort(begin, end, [this](const Member& a, const Member& b) {
            int order = nameOf(a).compare(nameOf(b));
            return order != 0 ? order < 0 : a.quote < b.quote;
        });
        bool found = false;
        for (auto m = begin; m != end && m + 1 != end; ++m) {
            if (nameOf(*m) != nameOf(*(m + 1)) || (found && (m + 1)->quote >= *at)) continue;
            *at = (m + 1)->quote;
            *name = std::string(nameOf(*(m + 1)));
            found = true;
        }
        return found;
    }

    // Deques: they grow without the copy a vector makes when it doubles.
    const std::string& text_;
    std::deque<Member> members_;
    std::vector<std::string> escaped_;
    std::deque<std::uint32_t> levels_;  // where each open object's members begin
};

// What the parser accepts and the JSON form does not: a member twice in one
// object (which would silently keep the last) and numbers with a fraction or
// an exponent (which would be rounded), or too large for 64 bits.  Also takes
// down where the parser itself stopped.  Stops at the first finding.
class StrictChecker : public nlohmann::json_sax<json> {
public:
    StrictChecker(const std::string& text, const std::size_t* consumed)
        : text_(text), consumed_(consumed), names_(text)
    {
    }

    std::string finding;  // "line L, column C: ..." or empty
    std::size_t findingAt = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t& raw) override
    {
        return found(numberStart(text_, *consumed_), numberProblem(raw));
    }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        names_.open();
        return true;
    }
    bool key(string_t& k) override
    {
        names_.add(k, stringStart(text_, *consumed_));
        return true;
    }
    bool end_object() override
    {
        std::string name;
        std::size_t at = 0;
        if (!names_.closeFindingRepeat(&name, &at)) return true;
        // An enclosing object may hold a repeat that comes earlier still.
        std::string outer;
        std::size_t outerAt = 0;
        if (names_.repeatInOpenObjects(&outer, &outerAt) && outerAt < at) name = outer, at = outerAt;
        return found(at, "duplicate member \"" + name + "\"");
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    bool parse_error(std::size_t pos, const std::string& token, const nlohmann::detail::exception& ex) override
    {
        std::size_t errorAt = pos == 0 ? 0 : pos - 1;
        // A repeat read before the fault is the first finding.
        std::string name;
        std::size_t at = 0;
        if (names_.repeatInOpenObjects(&name, &at) && at < errorAt)
            return found(at, "duplicate member \"" + name + "\"");
        // A number too large even for a double.
        if (ex.id == NUMBER_OVERFLOW) return found(numberStart(text_, *consumed_), numberProblem(token));
        return found(errorAt, parseReason(ex.what()));
    }

private:
    static constexpr int NUMBER_OVERFLOW = 406;  // nlohmann's out_of_range id

    // A number as the text has it, cut short when it is long.
    static std::string shown(const std::string& raw)
    {
        constexpr std::size_t SHOWN = 24;
        return raw.size() > SHOWN ? raw.substr(0, SHOWN) + "..." : raw;
    }

    static std::string numberProblem(const std::string& raw)
    {
        if (isIntegerToken(raw)) return shown(raw) + " is too large: no field holds more than 16 bits";
        return shown(raw) + " is not a whole number";
    }

    bool found(std::size_t at, const std::string& why)
    {
        findingAt = at;
        finding = place(text_, at) + why;
        return false;
    }

    const std::string& text_;
    const std::size_t* consumed_;
    MemberNames names_;
};

// The first thing that makes `text` not strict JSON, with its line and
// column, or empty.  A NUL byte is never allowed; the parser would take it
// for the end of the text and ignore what follows.
std::string strictJsonProblem(const std::string& text)
{
    std::size_t consumed = 0;
    StrictChecker checker(text, &consumed);
    const char* begin = text.data();
    json::sax_parse(CountingIterator(begin, &consumed), CountingIterator(begin + text.size(), &consumed), &checker);
    std::size_t nul = text.find('\0');
    if (nul != std::string::npos && (checker.finding.empty() || checker.findingAt >= nul))
        return place(text, nul) + "a NUL byte, which JSON text cannot hold";
    return checker.finding;
}

// Reads the records straight from the parser's events, so that memory grows
// with the records read and not with a document tree (more than ten times
// the text), and so that running out of memory unwinds cleanly: a tree's
// destructor itself allocates, and a failure there ends the program.  It
// runs on text the StrictChecker passed, so it sees only well-formed JSON
// without duplicate members or fractions.  It stops at the first thing that
// makes the document not a project.
class ProjectBuilder : public nlohmann::json_sax<json> {
public:
    ProjectBuilder(element* out[MAX_COURSES], std::string* error) : out_(out), error_(error) {}

    bool null() override { return scalar({Scalar::Other, 0, nullptr}); }
    bool boolean(bool v) override { return scalar({Scalar::Boolean, v ? 1 : 0, nullptr}); }
    bool number_integer(number_integer_t v) override { return scalar({Scalar::Integer, v, nullptr}); }
    bool number_unsigned(number_unsigned_t v) override
    {
        // Anything above int64 is far out of every field's range as well.
        auto most = static_cast<number_unsigned_t>(INT64_MAX);
        return scalar({Scalar::Integer, static_cast<std::int64_t>(v > most ? most : v), nullptr});
    }
    bool number_float(number_float_t, const string_t&) override { return scalar({Scalar::Other, 0, nullptr}); }
    bool string(string_t& v) override { return scalar({Scalar::String, 0, &v}); }
    bool binary(binary_t&) override { return scalar({Scalar::Other, 0, nullptr}); }
    bool start_object(std::size_t) override { return container(false); }
    bool start_array(std::size_t) override { return container(true); }
    bool key(string_t& k) override;
    bool end_object() override;
    bool end_array() override;
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return fail("", "the text could not be read as JSON");
    }

private:
    enum class Frame { Document, Courses, Course, Records, Record, Coords };
    enum Member : unsigned { NONE = 0, FORMAT = 1, VERSION = 2, COURSES = 4, NUMBER = 8, RECORDS = 16,
                             KIND = 32, ID = 64, COORDS = 128, NAMED = 256 };
    struct Scalar {
        enum { Integer, Boolean, String, Other } type;
        std::int64_t number;
        const std::string* text;
    };
    // A named member of a record, kept until the record ends: its kind may
    // be given after it.  Names are checked as they come, so a record holds
    // at most one of each field name.
    struct NamedValue {
        std::string name;
        decltype(Scalar::type) type;
        std::int64_t number;
        bool standard;  // the string "standard"
    };
    static bool int16(const NamedValue& v, std::int16_t* out)
    {
        return v.type == Scalar::Integer && int16(Scalar{Scalar::Integer, v.number, nullptr}, out);
    }
    struct Level {
        Frame frame;
        unsigned seen;  // the members read so far (Member bits)
    };

    bool fail(const std::string& where, const std::string& why)
    {
        *error_ = where.empty() ? why : where + ": " + why;
        return false;
    }
    std::string course() const { return "course " + std::to_string(course_); }
    std::string record() const { return course() + ", record " + std::to_string(record_); }
    Frame top() const { return stack_.back().frame; }

    static bool int16(const Scalar& v, std::int16_t* out)
    {
        if (v.type != Scalar::Integer || v.number < INT16_MIN || v.number > INT16_MAX) return false;
        *out = static_cast<std::int16_t>(v.number);
        return true;
    }

    bool scalar(const Scalar& v);
    bool container(bool isArray);
    bool listElement(bool isObject);
    bool memberValue(const Scalar& v);
    bool memberContainer(bool isArray);
    bool finishRecord();
    bool namedSlots(const ToolKind& kind);
    bool fieldFromJson(const JsonField& f, const NamedValue& v);
    bool finishDocument();

    element** out_;
    std::string* error_;
    std::vector<Level> stack_;
    Member pending_ = NONE;   // the member whose value comes next
    int course_ = 0;          // the course being read, from 1
    int record_ = 0;          // the record being read in it, from 1
    int slot_ = 0;            // the next slot of its coords
    element** link_ = nullptr;  // where the next record of the course goes
    element* current_ = nullptr;  // the record being read
    std::int16_t id_ = 0;
    std::string kind_;
    std::string pendingName_;         // the name of a NAMED member
    std::vector<NamedValue> named_;  // the record's named members so far
};

const char* const SLOTS = "\"coords\" must be a list of 7 whole numbers from -32768 to 32767";
const char* const COURSES_LIST = "\"courses\" must be a list of at most 18 courses";
const char* const RECORDS_LIST = "\"records\" must be a list of at least one record";

// An element of "courses", "records" or "coords", or the document itself.
bool ProjectBuilder::listElement(bool isObject)
{
    if (stack_.empty()) {
        if (!isObject) return fail("", "the document must be an object");
        stack_.push_back({Frame::Document, NONE});
        return true;
    }
    if (top() == Frame::Courses) {
        if (++course_ > MAX_COURSES) return fail("", COURSES_LIST);
        if (!isObject) return fail(course(), "a course must be an object");
        link_ = &out_[course_ - 1];
        record_ = 0;
        stack_.push_back({Frame::Course, NONE});
        return true;
    }
    record_++;
    if (!isObject) return fail(record(), "a record must be an object");
    current_ = newElement();
    *link_ = current_;
    link_ = &current_->pNext;
    kind_.clear();
    named_.clear();
    stack_.push_back({Frame::Record, NONE});
    return true;
}

bool ProjectBuilder::container(bool isArray)
{
    if (stack_.empty() || top() == Frame::Courses || top() == Frame::Records) return listElement(!isArray);
    if (top() == Frame::Coords) return fail(record(), SLOTS);
    return memberContainer(isArray);
}

bool ProjectBuilder::scalar(const Scalar& v)
{
    if (stack_.empty() || top() == Frame::Courses || top() == Frame::Records) return listElement(false);
    if (top() != Frame::Coords) return memberValue(v);
    if (slot_ >= ELEMENT_SLOTS || !int16(v, &current_->coords[slot_])) return fail(record(), SLOTS);
    slot_++;
    return true;
}

bool ProjectBuilder::memberContainer(bool isArray)
{
    Member m = pending_;
    pending_ = NONE;
    if (m == COURSES && isArray) {
        stack_.push_back({Frame::Courses, NONE});
        return true;
    }
    if (m == RECORDS && isArray) {
        stack_.push_back({Frame::Records, NONE});
        return true;
    }
    if (m == COORDS && isArray) {
        slot_ = 0;
        stack_.push_back({Frame::Coords, NONE});
        return true;
    }
    if (m == COURSES) return fail("", COURSES_LIST);
    if (m == RECORDS) return fail(course(), RECORDS_LIST);
    if (m == COORDS) return fail(record(), SLOTS);
    if (m == NAMED) return fail(record(), "\"" + pendingName_ + "\" must be one value, not a list or an object");
    // Any other member refuses a list or object as it refuses a wrong value.
    pending_ = m;
    return memberValue({Scalar::Other, 0, nullptr});
}

bool ProjectBuilder::memberValue(const Scalar& v)
{
    Member m = pending_;
    pending_ = NONE;
    std::int16_t number = 0;
    switch (m) {
    case FORMAT:
        if (v.type == Scalar::String && *v.text == JSON_FORMAT) return true;
        return fail("", std::string("\"format\" must be \"") + JSON_FORMAT + "\"");
    case VERSION:
        if (v.type == Scalar::Integer && v.number == FORMAT_VERSION) return true;
        return fail("", "\"version\" must be " + std::to_string(FORMAT_VERSION));
    case COURSES:
        return fail("", COURSES_LIST);
    case NUMBER:
        if (int16(v, &number) && number == course_) return true;
        return fail(course(), "\"number\" must be " + std::to_string(course_) + ", its place in \"courses\"");
    case RECORDS:
        return fail(course(), RECORDS_LIST);
    case KIND:
        if (v.type != Scalar::String) return fail(record(), "\"kind\" must be a string");
        kind_ = *v.text;
        return true;
    case ID:
        if (int16(v, &id_)) return true;
        return fail(record(), "\"id\" must be a whole number from -32768 to 32767");
    case COORDS:
        return fail(record(), SLOTS);
    case NAMED:
        named_.push_back({pendingName_, v.type, v.number, v.type == Scalar::String && *v.text == STANDARD_NAME});
        return true;
    case NONE:
        break;
    }
    return fail("", "a value without a member");
}

bool ProjectBuilder::key(string_t& k)
{
    struct Allowed {
        Frame frame;
        const char* name;
        Member member;
    };
    static const Allowed ALLOWED[] = {
        {Frame::Document, "format", FORMAT}, {Frame::Document, "version", VERSION},
        {Frame::Document, "courses", COURSES}, {Frame::Course, "number", NUMBER},
        {Frame::Course, "records", RECORDS}, {Frame::Record, "kind", KIND},
        {Frame::Record, "id", ID},           {Frame::Record, "coords", COORDS},
    };
    for (const Allowed& a : ALLOWED)
        if (a.frame == top() && k == a.name) {
            pending_ = a.member;
            stack_.back().seen |= a.member;
            return true;
        }
    if (top() == Frame::Record && isJsonFieldName(k)) {
        pending_ = NAMED;
        pendingName_ = k;
        return true;
    }
    std::string where = top() == Frame::Document ? "" : top() == Frame::Course ? course() : record();
    return fail(where, "unknown member \"" + k + "\"");
}

bool ProjectBuilder::finishRecord()
{
    unsigned seen = stack_.back().seen;
    bool hasKind = (seen & KIND) != 0, hasId = (seen & ID) != 0;
    if (hasKind && kind_ != UNKNOWN_KIND && kindId(kind_) < 0)
        return fail(record(), "unknown kind \"" + kind_ + "\" (use \"unknown\" with an \"id\" for other kinds)");
    if (hasId && hasKind && kind_ != kindName(id_))
        return fail(record(), "\"kind\" \"" + kind_ + "\" does not match \"id\" " + std::to_string(id_) + " (" +
                                  kindName(id_) + ")");
    if (!hasId && (!hasKind || kind_ == UNKNOWN_KIND))
        return fail(record(), "a record needs an \"id\" or a known \"kind\"");
    current_->id = hasId ? id_ : static_cast<std::int16_t>(kindId(kind_));
    bool hasCoords = (seen & COORDS) != 0;
    if (hasCoords && !named_.empty())
        return fail(record(), "\"coords\" and the named member \"" + named_.front().name +
                                  "\" together: write the slots one way only");
    if (hasCoords) return true;
    // Other kinds keep their seven slots as "coords".
    const ToolKind* kind = toolKindOfId(current_->id);
    if (kind == nullptr) return fail(record(), "missing member \"coords\"");
    return namedSlots(*kind);
}

// The slots of a record of `kind` from its named members: each of its
// fields once, and "unused_slot_N" for a slot it does not use (0 when left
// out).
bool ProjectBuilder::namedSlots(const ToolKind& kind)
{
    unsigned given = 0;  // bit i: kind.fields[i]
    for (const NamedValue& v : named_) {
        if (const JsonField* f = jsonFieldNamed(kind, v.name)) {
            if (!fieldFromJson(*f, v)) return false;
            given |= 1u << (f - kind.fields);
            continue;
        }
        int slot = unusedSlotOf(v.name);
        if (slot < 0 || jsonSlotNamed(kind, slot))
            return fail(record(), "unknown member \"" + v.name + "\" for a " + kind.name);
        if (!int16(v, &current_->coords[slot]))
            return fail(record(), "\"" + v.name + "\" must be a whole number from -32768 to 32767");
    }
    for (int i = 0; i < kind.fieldCount; i++)
        if ((given & (1u << i)) == 0)
            return fail(record(), std::string("missing member \"") + kind.fields[i].name + "\" (or \"coords\")");
    return true;
}

// Sets the slot of field `f` from its JSON value, or says what the value
// must be.
bool ProjectBuilder::fieldFromJson(const JsonField& f, const NamedValue& v)
{
    std::int16_t& slot = fieldSlot(f, *current_);
    const std::string name = std::string("\"") + f.name + "\" must be ";
    const char* const WHOLE = "a whole number from -32768 to 32767";
    switch (f.form) {
    case FieldForm::Size: {
        std::int64_t stored = v.type == Scalar::Integer ? v.number - f.offset : INT64_MAX;
        if (stored >= INT16_MIN && stored <= INT16_MAX) {
            slot = static_cast<std::int16_t>(stored);
            return true;
        }
        return fail(record(), name + "a whole number from " + std::to_string(INT16_MIN + f.offset) + " to " +
                                  std::to_string(INT16_MAX + f.offset));
    }
    case FieldForm::Flag:
        if (v.type == Scalar::Boolean) {
            slot = static_cast<std::int16_t>(v.number);
            return true;
        }
        if (int16(v, &slot)) return true;
        return fail(record(), name + "true, false or " + WHOLE);
    case FieldForm::Setting:
        if (v.standard) {
            slot = STANDARD;
            return true;
        }
        if (int16(v, &slot)) return true;
        return fail(record(), name + "\"" + STANDARD_NAME + "\" or " + WHOLE);
    case FieldForm::Number: break;
    }
    if (int16(v, &slot)) return true;
    return fail(record(), name + WHOLE);
}

bool ProjectBuilder::finishDocument()
{
    unsigned seen = stack_.back().seen;
    for (Member m : {FORMAT, VERSION, COURSES}) {
        if ((seen & m) != 0) continue;
        const char* name = m == FORMAT ? "format" : m == VERSION ? "version" : "courses";
        return fail("", std::string("missing member \"") + name + "\"");
    }
    return true;
}

bool ProjectBuilder::end_object()
{
    Frame frame = top();
    if (frame == Frame::Record && !finishRecord()) return false;
    if (frame == Frame::Course && (stack_.back().seen & NUMBER) == 0)
        return fail(course(), "missing member \"number\"");
    if (frame == Frame::Course && (stack_.back().seen & RECORDS) == 0)
        return fail(course(), "missing member \"records\"");
    if (frame == Frame::Document && !finishDocument()) return false;
    stack_.pop_back();
    return true;
}

bool ProjectBuilder::end_array()
{
    Frame frame = top();
    if (frame == Frame::Coords && slot_ != ELEMENT_SLOTS) return fail(record(), SLOTS);
    if (frame == Frame::Records && record_ == 0) return fail(course(), RECORDS_LIST);
    stack_.pop_back();
    return true;
}

// Releases the courses read so far unless the whole project was read, also
// when an allocation fails on the way.
struct TableGuard {
    element** table;
    bool keep = false;
    ~TableGuard()
    {
        if (keep) return;
        for (int k = 0; k < MAX_COURSES; k++) {
            freeList(table[k]);
            table[k] = nullptr;
        }
    }
};

}  // namespace

std::string projectToJson(const Project& project)
{
    std::string text = "{\n  \"format\": " + json(JSON_FORMAT).dump() + ",\n  \"version\": " +
                       std::to_string(FORMAT_VERSION) + ",\n  \"courses\": [";
    for (int n = 1; n <= project.courseCount(); n++) {
        text += n == 1 ? "\n" : ",\n";
        text += "    {\n      \"number\": " + std::to_string(n) + ",\n      \"records\": [";
        for (const element* e = project.course(n); e != nullptr; e = e->pNext) {
            text += e == project.course(n) ? "\n" : ",\n";
            text += "        " + recordLine(e);
        }
        text += "\n      ]\n    }";
    }
    text += "\n  ]\n}\n";
    return text;
}

bool projectFromJson(const std::string& text, Project* out, std::string* error)
{
    out->clear();
    std::string problem = strictJsonProblem(text);
    if (!problem.empty()) {
        *error = problem;
        return false;
    }
    // The builder links records into a plain table; the project takes the
    // courses only once the whole document has been read.
    element* table[MAX_COURSES] = {};
    TableGuard guard{table};
    ProjectBuilder builder(table, error);
    if (!json::sax_parse(text, &builder)) return false;
    for (int n = 1; n <= MAX_COURSES; n++) out->setCourse(n, table[n - 1]);
    guard.keep = true;
    return true;
}

}  // namespace qxl
