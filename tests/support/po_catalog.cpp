// A small PO reader: keywords msgid, msgstr (msgstr[N] for plurals), each
// followed by one or more quoted strings; comments and msgctxt ignored.
#include "tests/support/po_catalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qxl {

namespace {

// Unquotes the C-style string literal that `line` holds from `pos` on.
bool unquote(const std::string& line, size_t pos, std::string* out)
{
    // Whatever stands between the keyword and the first quote is skipped, which is how the "[0]"
    // of a plural msgstr gets past.
    pos = line.find('"', pos);
    // The size test refuses a line whose only quote is its last character, since the opening and
    // closing quote would then be the same one.
    if (pos == std::string::npos || line.size() < pos + 2 || line.back() != '"') return false;
    // The loop stops short of the closing quote and appends to *out without clearing it, so
    // continuation lines extend the string begun earlier.
    for (size_t i = pos + 1; i + 1 < line.size(); i++) {
        char c = line[i];
        // The bound keeps a backslash right before the closing quote from taking that quote as its
        // escaped character. Apart from n and t, an escaped character stands for itself, which
        // covers \" and \\.
        if (c == '\\' && i + 2 < line.size()) {
            char e = line[++i];
            *out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
            *out += c;
        }
    }
    return true;
}

}  // namespace

bool readPoFile(const std::string& path, std::vector<PoMessage>* messages, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot be read";
        return false;
    }
    std::string line;
    std::string* target = nullptr;  // the string the next continuation extends
    std::string ignored;
    int number = 0;
    while (std::getline(in, line)) {
        number++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        bool ok = true;
        // This has to be tested before "msgid", which is a prefix of it; otherwise a plural line
        // would start a new message.
        if (line.rfind("msgid_plural", 0) == 0) {
            // Plural and context strings go to a throwaway target, so that their continuation
            // lines do not extend the msgid or msgstr before them.
            ignored.clear();
            ok = unquote(line, 12, &ignored);
            target = &ignored;
        } else if (line.rfind("msgid", 0) == 0) {
            // Growing the vector may move its messages and leave target dangling, so target is set
            // again right after.
            messages->push_back({});
            target = &messages->back().msgid;
            ok = unquote(line, 5, target);
        } else if (line.rfind("msgstr", 0) == 0 && !messages->empty()) {
            // Every msgstr[N] matches here and is appended to the same msgstr: forms "a" and "b"
            // end up as "ab". A msgstr before the first msgid falls through to the error.
            target = &messages->back().msgstr;
            ok = unquote(line, 6, target);
        } else if (line.rfind("msgctxt", 0) == 0) {
            ignored.clear();
            target = &ignored;
            ok = unquote(line, 7, target);
        } else if (line[0] == '"' && target != nullptr) {
            ok = unquote(line, 0, target);
        } else {
            ok = false;
        }
        // Messages read before the bad line stay in *messages.
        if (!ok) {
            *error = path + ":" + std::to_string(number) + ": not a PO line: " + line;
            return false;
        }
    }
    return true;
}

std::vector<std::string> poFiles()
{
    std::vector<std::string> files;
    // The path is joined at compile time, so QXL_SOURCE_DIR must be a string literal. Directory
    // order is unspecified, hence the sort.
    for (const auto& entry : std::filesystem::directory_iterator(QXL_SOURCE_DIR "/po"))
        if (entry.path().extension() == ".po") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace qxl
