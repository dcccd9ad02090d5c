// The load failure texts.
#include "editor/dialogs/load_failure.h"

#include <cstdio>

#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "editor/text/translation.h"
#include "model/file_replace.h"
#include "model/path_parts.h"
#include "toolkit/prompts.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

// The messages stand in the left panel, which ends at the middle.
constexpr int MESSAGE_EDGE = MaxX / 2;
// What stands for the left-out middle of a name too long to show whole.
constexpr const char* ELISION = "~";
// How much of a name's end is always kept: its extension.
constexpr std::size_t KEPT_END = 4;

// Never cut inside a UTF-8 sequence: back off over continuation bytes.
std::size_t characterStart(const std::string& s, std::size_t at)
{
    while (at > 0 && at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) at--;
    return at;
}

std::string formatted(Msgid text, const std::string& name)
{
    char message[600];
    // Texts without a %s ignore the extra argument.
    std::snprintf(message, sizeof message, tr(text), name.c_str());
    return message;
}

Msgid failureText(LoadResult result)
{
    switch (result) {
    case LoadResult::CannotOpen: return TXT_START_NO_FILE;
    case LoadResult::Unreadable: return TXT_START_CANNOT_READ;
    case LoadResult::IsDirectory: return TXT_FILE_IS_DIRECTORY;
    case LoadResult::NotRegular: return TXT_FILE_NOT_REGULAR;
    case LoadResult::TooLarge: return TXT_FILE_TOO_LARGE;
    case LoadResult::WrongVersion: return TXT_BAD_VERSION;
    case LoadResult::Damaged:
    case LoadResult::Loaded: break;
    }
    return TXT_DAMAGED_FILE;
}

}  // namespace

std::string loadFailureText(LoadResult result, const std::string& path)
{
    const Msgid text = failureText(result);
    const std::string name = lastPart(path);
    std::string message = formatted(text, name);
    // A long name loses its middle, so that its start and extension stay.
    std::size_t end = name.size() > KEPT_END ? name.size() - KEPT_END : 0;
    for (std::size_t keep = end; MESSAGE_X + textWidth(message.c_str()) > MESSAGE_EDGE && keep > 0;) {
        keep = characterStart(name, keep - 1);
        message = formatted(text, name.substr(0, keep) + ELISION + name.substr(characterStart(name, end)));
    }
    return message;
}

bool reportLoadFailure(const EventHooks& hooks, LoadResult result, const std::string& path)
{
    if (result == LoadResult::CannotOpen && fileExists(path)) result = LoadResult::Unreadable;
    return getWaitKey(hooks, MESSAGE_X, secondY(), loadFailureText(result, path).c_str());
}

namespace {

Msgid refusalText(ImportFault fault)
{
    switch (fault) {
    case ImportFault::NotCalculatorFile: return TXT_IMPORT_NOT_CALCULATOR;
    case ImportFault::Truncated: return TXT_IMPORT_TRUNCATED;
    case ImportFault::Signature: return TXT_IMPORT_SIGNATURE;
    case ImportFault::Length: return TXT_IMPORT_LENGTH;
    case ImportFault::VariableType: return TXT_IMPORT_TYPE;
    case ImportFault::Checksum: return TXT_IMPORT_CHECKSUM;
    case ImportFault::NotCourses: return TXT_IMPORT_NOT_COURSES;
    case ImportFault::TooManyCourses: return TXT_IMPORT_TOO_MANY;
    case ImportFault::CountMismatch: return TXT_IMPORT_COUNT;
    case ImportFault::RecordType: return TXT_IMPORT_RECORD_TYPE;
    case ImportFault::RecordOrder: return TXT_IMPORT_RECORD_ORDER;
    case ImportFault::SourceLine: return TXT_IMPORT_SOURCE_LINE;
    }
    return TXT_DAMAGED_FILE;
}

}  // namespace

std::string importRefusalText(const ImportRefusal& refusal)
{
    char place[64];
    std::snprintf(place, sizeof place, tr(refusal.kind == ImportKind::ExportSource ? TXT_IMPORT_AT_LINE : TXT_IMPORT_AT_BYTE),
                  std::to_string(refusal.position).c_str());
    return formatted(refusalText(refusal.fault), place);
}

}  // namespace qxl
