// Writing and reading the JSON form with nlohmann::json.  Reading first runs
// the text through a SAX handler that refuses what strict JSON or this form
// does not allow, each with its line and column; only text that passes is
// parsed into a document, without exceptions, and read into records.
#include "tool/project_json.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <vector>
#include <nlohmann/json.hpp>

#include "tool/json_position.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

struct KindName {
    std::int16_t id;
    const char* name;
};

constexpr KindName KIND_NAMES[] = {
    {ID_BASE, "base"}, {ID_STARTPLATE, "startplate"}, {ID_HOLE, "hole"},
    {ID_WALL, "wall"}, {ID_SLOPE, "slope"},           {ID_STARTSCREEN, "startscreen"},
};
static_assert(std::size(KIND_NAMES) == 6, "one name per kind the editor creates");

// Records of any other id keep it and carry this name.
constexpr const char* UNKNOWN_KIND = "unknown";
constexpr int FORMAT_VERSION = 0;  // the project file's version byte

const char* kindName(int id)
{
    for (const KindName& k : KIND_NAMES)
        if (k.id == id) return k.name;
    return UNKNOWN_KIND;
}

// The id of a known kind's name, or -1 ("unknown" included, which names no
// single id).
int kindId(const std::string& name)
{
    for (const KindName& k : KIND_NAMES)
        if (name == k.name) return k.id;
    return -1;
}

std::string recordLine(const element* e)
{
    ordered_json coords = ordered_json::array();
    for (std::int16_t c : e->coords) coords.push_back(c);
    ordered_json record = {{"kind", kindName(e->id)}, {"id", e->id}, {"coords", coords}};
    return record.dump();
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

// What the parser accepts and the JSON form does not: a member twice in one
// object (which would silently keep the last) and numbers with a fraction or
// an exponent (which would be rounded).  Also takes down where the parser
// itself stopped.  Stops at the first finding.
class StrictChecker : public nlohmann::json_sax<json> {
public:
    StrictChecker(const std::string& text, const std::size_t* consumed) : text_(text), consumed_(consumed) {}

    std::string finding;  // "line L, column C: ..." or empty
    std::size_t findingAt = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t& raw) override
    {
        return found(numberStart(text_, *consumed_), shown(raw) + " is not a whole number");
    }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override
    {
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& k) override
    {
        if (keys_.back().insert(k).second) return true;
        return found(stringStart(text_, *consumed_), "duplicate member \"" + k + "\"");
    }
    bool end_object() override
    {
        keys_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    bool parse_error(std::size_t pos, const std::string& token, const nlohmann::detail::exception& ex) override
    {
        // A number too large even for a double; named like any other number
        // that is not a whole one.
        if (ex.id == NUMBER_OVERFLOW)
            return found(numberStart(text_, *consumed_), shown(token) + " is not a whole number");
        return found(pos == 0 ? 0 : pos - 1, parseReason(ex.what()));
    }

private:
    static constexpr int NUMBER_OVERFLOW = 406;  // nlohmann's out_of_range id

    // A number as the text has it, cut short when it is long.
    static std::string shown(const std::string& raw)
    {
        constexpr std::size_t SHOWN = 24;
        return raw.size() > SHOWN ? raw.substr(0, SHOWN) + "..." : raw;
    }

    bool found(std::size_t at, const std::string& why)
    {
        findingAt = at;
        finding = place(text_, at) + why;
        return false;
    }

    const std::string& text_;
    const std::size_t* consumed_;
    std::vector<std::set<std::string>> keys_;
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

const json* member(const json& object, const char* name)
{
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// Reading the checked document into records.  Each step returns false with
// *error set; the lists built so far are released by the caller.
struct Reader {
    std::string* error;

    bool fail(const std::string& where, const std::string& why)
    {
        *error = where.empty() ? why : where + ": " + why;
        return false;
    }

    // The member `name` of `object` in *out, or false with its absence told.
    bool required(const json& object, const char* name, const std::string& where, const json** out)
    {
        *out = member(object, name);
        return *out != nullptr || fail(where, std::string("missing member \"") + name + "\"");
    }

    static bool int16(const json& v, std::int16_t* out)
    {
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u > INT16_MAX) return false;
            *out = static_cast<std::int16_t>(u);
            return true;
        }
        if (!v.is_number_integer()) return false;
        auto i = v.get<std::int64_t>();
        if (i < INT16_MIN || i > INT16_MAX) return false;
        *out = static_cast<std::int16_t>(i);
        return true;
    }

    bool onlyMembers(const json& object, std::initializer_list<const char*> allowed, const std::string& where)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const char* a : allowed) known = known || it.key() == a;
            if (!known) return fail(where, "unknown member \"" + it.key() + "\"");
        }
        return true;
    }

    bool recordId(const json& r, const std::string& where, std::int16_t* id)
    {
        const json* idValue = member(r, "id");
        const json* kindValue = member(r, "kind");
        if (kindValue != nullptr && !kindValue->is_string()) return fail(where, "\"kind\" must be a string");
        std::string kind = kindValue != nullptr ? kindValue->get<std::string>() : "";
        if (kindValue != nullptr && kind != UNKNOWN_KIND && kindId(kind) < 0)
            return fail(where, "unknown kind \"" + kind + "\" (use \"unknown\" with an \"id\" for other kinds)");
        if (idValue != nullptr) {
            if (!int16(*idValue, id)) return fail(where, "\"id\" must be a whole number from -32768 to 32767");
            if (kindValue != nullptr && kind != kindName(*id))
                return fail(where, "\"kind\" \"" + kind + "\" does not match \"id\" " + std::to_string(*id) +
                                       " (" + kindName(*id) + ")");
            return true;
        }
        if (kindValue == nullptr || kind == UNKNOWN_KIND)
            return fail(where, "a record needs an \"id\" or a known \"kind\"");
        *id = static_cast<std::int16_t>(kindId(kind));
        return true;
    }

    bool record(const json& r, const std::string& where, element* e)
    {
        if (!r.is_object()) return fail(where, "a record must be an object");
        if (!onlyMembers(r, {"kind", "id", "coords"}, where)) return false;
        if (!recordId(r, where, &e->id)) return false;
        const json* coords = nullptr;
        if (!required(r, "coords", where, &coords)) return false;
        const char* slots = "\"coords\" must be a list of 7 whole numbers from -32768 to 32767";
        if (!coords->is_array() || coords->size() != ELEMENT_SLOTS) return fail(where, slots);
        for (int i = 0; i < ELEMENT_SLOTS; i++)
            if (!int16((*coords)[static_cast<std::size_t>(i)], &e->coords[i])) return fail(where, slots);
        return true;
    }

    bool course(const json& c, int n, element** head)
    {
        std::string where = "course " + std::to_string(n);
        if (!c.is_object()) return fail(where, "a course must be an object");
        if (!onlyMembers(c, {"number", "records"}, where)) return false;
        if (const json* number = member(c, "number")) {
            std::int16_t value = 0;
            if (!int16(*number, &value) || value != n)
                return fail(where, "\"number\" must be " + std::to_string(n) + ", its place in \"courses\"");
        }
        const json* records = nullptr;
        if (!required(c, "records", where, &records)) return false;
        if (!records->is_array() || records->empty())
            return fail(where, "\"records\" must be a list of at least one record");
        element** link = head;
        int k = 1;
        for (const json& r : *records) {
            *link = newElement();
            if (!record(r, where + ", record " + std::to_string(k++), *link)) return false;
            link = &(*link)->pNext;
        }
        return true;
    }

    bool header(const json& doc)
    {
        const json* format = nullptr;
        const json* version = nullptr;
        if (!required(doc, "format", "", &format)) return false;
        if (*format != JSON_FORMAT) return fail("", std::string("\"format\" must be \"") + JSON_FORMAT + "\"");
        if (!required(doc, "version", "", &version)) return false;
        if (!version->is_number_integer() || *version != FORMAT_VERSION)
            return fail("", "\"version\" must be " + std::to_string(FORMAT_VERSION));
        return true;
    }

    bool project(const json& doc, element* out[MAX_LEVELS])
    {
        if (!doc.is_object()) return fail("", "the document must be an object");
        if (!onlyMembers(doc, {"format", "version", "courses"}, "")) return false;
        if (!header(doc)) return false;
        const json* courses = nullptr;
        if (!required(doc, "courses", "", &courses)) return false;
        // No course at all is the file of only a version byte, which the
        // editor reads as a project to start afresh.
        if (!courses->is_array() || courses->size() > MAX_LEVELS)
            return fail("", "\"courses\" must be a list of at most " + std::to_string(MAX_LEVELS) + " courses");
        int n = 1;
        for (const json& c : *courses) {
            if (!course(c, n, &out[n - 1])) return false;
            n++;
        }
        return true;
    }
};

}  // namespace

std::string projectToJson(element* const levels[MAX_LEVELS])
{
    std::string text = "{\n  \"format\": " + json(JSON_FORMAT).dump() + ",\n  \"version\": " +
                       std::to_string(FORMAT_VERSION) + ",\n  \"courses\": [";
    for (int n = 1; n <= MAX_LEVELS && levels[n - 1] != nullptr; n++) {
        text += n == 1 ? "\n" : ",\n";
        text += "    {\n      \"number\": " + std::to_string(n) + ",\n      \"records\": [";
        for (const element* e = levels[n - 1]; e != nullptr; e = e->pNext) {
            text += e == levels[n - 1] ? "\n" : ",\n";
            text += "        " + recordLine(e);
        }
        text += "\n      ]\n    }";
    }
    text += "\n  ]\n}\n";
    return text;
}

bool projectFromJson(const std::string& text, element* out[MAX_LEVELS], std::string* error)
{
    for (int k = 0; k < MAX_LEVELS; k++) out[k] = nullptr;
    std::string problem = strictJsonProblem(text);
    if (!problem.empty()) {
        *error = problem;
        return false;
    }
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        *error = "the text could not be read as JSON";
        return false;
    }
    Reader reader{error};
    if (reader.project(doc, out)) return true;
    for (int k = 0; k < MAX_LEVELS; k++) {
        freeList(out[k]);
        out[k] = nullptr;
    }
    return false;
}
