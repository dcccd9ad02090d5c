// Writing and reading the JSON form with nlohmann::json.  Reading first
// parses without exceptions; only a failed parse is run again through a SAX
// handler that takes down where the parser stopped.
#include "tool/project_json.h"

#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>

#include "model/course_list.h"
#include "tool/json_position.h"

namespace qxl {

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

// Takes down the position and reason of the first parse error; every other
// event is accepted and dropped.
class ErrorLocator : public nlohmann::json_sax<json> {
public:
    std::size_t position = 0;
    std::string reason;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override
    {
        position = pos;
        reason = ex.what();
        return false;
    }
};

// nlohmann's message names its own error id and position first; keep the
// part after them, which says what was wrong.
std::string parseReason(const std::string& what)
{
    std::size_t column = what.find("column ");
    std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::string locateParseError(const std::string& text)
{
    ErrorLocator locator;
    json::sax_parse(text, &locator);
    TextPosition p = positionInText(text, locator.position);
    return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": " +
           parseReason(locator.reason);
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
        bool hasId = r.contains("id"), hasKind = r.contains("kind");
        if (hasKind && !r["kind"].is_string()) return fail(where, "\"kind\" must be a string");
        std::string kind = hasKind ? r["kind"].get<std::string>() : "";
        if (hasKind && kind != UNKNOWN_KIND && kindId(kind) < 0)
            return fail(where, "unknown kind \"" + kind + "\" (use \"unknown\" with an \"id\" for other kinds)");
        if (hasId) {
            if (!int16(r["id"], id)) return fail(where, "\"id\" must be a whole number from -32768 to 32767");
            if (hasKind && kind != kindName(*id))
                return fail(where, "\"kind\" \"" + kind + "\" does not match \"id\" " + std::to_string(*id) +
                                       " (" + kindName(*id) + ")");
            return true;
        }
        if (!hasKind || kind == UNKNOWN_KIND) return fail(where, "a record needs an \"id\" or a known \"kind\"");
        *id = static_cast<std::int16_t>(kindId(kind));
        return true;
    }

    bool record(const json& r, const std::string& where, element* e)
    {
        if (!r.is_object()) return fail(where, "a record must be an object");
        if (!onlyMembers(r, {"kind", "id", "coords"}, where)) return false;
        if (!recordId(r, where, &e->id)) return false;
        const char* slots = "\"coords\" must be a list of 7 whole numbers from -32768 to 32767";
        if (!r.contains("coords") || !r["coords"].is_array() || r["coords"].size() != ELEMENT_SLOTS)
            return fail(where, slots);
        for (int i = 0; i < ELEMENT_SLOTS; i++)
            if (!int16(r["coords"][static_cast<std::size_t>(i)], &e->coords[i])) return fail(where, slots);
        return true;
    }

    bool course(const json& c, int n, element** head)
    {
        std::string where = "course " + std::to_string(n);
        if (!c.is_object()) return fail(where, "a course must be an object");
        if (!onlyMembers(c, {"number", "records"}, where)) return false;
        if (c.contains("number")) {
            std::int16_t number = 0;
            if (!int16(c["number"], &number) || number != n)
                return fail(where, "\"number\" must be " + std::to_string(n) + ", its place in \"courses\"");
        }
        if (!c.contains("records") || !c["records"].is_array() || c["records"].empty())
            return fail(where, "\"records\" must be a list of at least one record");
        element** link = head;
        int k = 1;
        for (const json& r : c["records"]) {
            *link = newElement();
            if (!record(r, where + ", record " + std::to_string(k++), *link)) return false;
            link = &(*link)->pNext;
        }
        return true;
    }

    bool project(const json& doc, Project* out)
    {
        if (!doc.is_object()) return fail("", "the document must be an object");
        if (!onlyMembers(doc, {"format", "version", "courses"}, "")) return false;
        if (!doc.contains("format") || doc["format"] != JSON_FORMAT)
            return fail("", std::string("\"format\" must be \"") + JSON_FORMAT + "\"");
        if (!doc.contains("version") || doc["version"] != FORMAT_VERSION)
            return fail("", "\"version\" must be " + std::to_string(FORMAT_VERSION));
        // No course at all is the file of only a version byte, which the
        // editor reads as a project to start afresh.
        if (!doc.contains("courses") || !doc["courses"].is_array() || doc["courses"].size() > MAX_COURSES)
            return fail("", "\"courses\" must be a list of at most " + std::to_string(MAX_COURSES) + " courses");
        int n = 1;
        for (const json& c : doc["courses"]) {
            // The project owns what was read even when the course fails, so
            // that a refusal leaves nothing behind.
            element* head = nullptr;
            bool read = course(c, n, &head);
            out->setCourse(n, head);
            if (!read) return false;
            n++;
        }
        return true;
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
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        *error = locateParseError(text);
        return false;
    }
    Reader reader{error};
    if (reader.project(doc, out)) return true;
    out->clear();
    return false;
}

}  // namespace qxl
