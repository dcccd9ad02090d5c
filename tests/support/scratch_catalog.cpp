// Writing a PO file and compiling it with the msgfmt the build uses.
#include "tests/support/scratch_catalog.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace qxl {

namespace {

// A PO string literal of `text`.
std::string quoted(const std::string& text)
{
    // Quotes and backslashes get a backslash in front, so that they neither end the literal nor
    // start an escape.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

bool ScratchCatalogs::add(const std::string& language, const std::vector<std::pair<std::string, std::string>>& messages)
{
    if (!dir_.made()) return false;
    // This is the layout gettext searches: locale directory, language, LC_MESSAGES, then the
    // domain's .mo file.
    const fs::path target = fs::path(dir_.path()) / language / "LC_MESSAGES";
    std::error_code error;
    fs::create_directories(target, error);
    const fs::path po = fs::path(dir_.path()) / (language + ".po");
    {
        // The inner block closes the stream, so the whole text is written out before msgfmt reads
        // the file.
        std::ofstream out(po);
        // The entry with the empty msgid is the PO header; it declares the encoding of the
        // messages that follow.
        out << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
        for (const auto& [id, str] : messages) out << "\nmsgid " << quoted(id) << "\nmsgstr " << quoted(str) << "\n";
        if (!out) return false;
    }
    const std::string command = "msgfmt -o '" + (target / "qxledit.mo").string() + "' '" + po.string() + "'";
    // Zero means that the shell ran and msgfmt reported success.
    return std::system(command.c_str()) == 0;
}

}  // namespace qxl
