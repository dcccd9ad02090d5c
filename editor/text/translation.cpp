// Looking texts up: in the catalogs the editor read itself, or through the
// system's (system_catalogs.h).
#include "editor/text/translation.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "editor/text/mo_catalog.h"
#include "editor/text/system_catalogs.h"
#include "model/native_file.h"

namespace qxl {

namespace {

// The catalogs useCatalogFile read, by path, and the one in use; while
// `inUse`, tr() looks texts up there instead of through gettext.  A catalog
// read once is kept to the end, so that a text fetched before a change of
// language stays valid, as tr() promises.
struct ReadCatalogs {
    std::map<std::string, MoCatalog> byPath;
    const MoCatalog* current = nullptr;
    bool inUse = false;
};
ReadCatalogs readCatalogs;

}  // namespace

void initTranslation(const char* localeDir, const char* languageOverride)
{
    readCatalogs.inUse = false;
    startSystemCatalogs(localeDir, languageOverride);
}

bool useCatalogFile(const std::string& moPath, std::string* error)
{
    readCatalogs.inUse = true;
    readCatalogs.current = nullptr;
    if (moPath.empty()) return false;
    auto known = readCatalogs.byPath.find(moPath);
    if (known != readCatalogs.byPath.end()) {
        readCatalogs.current = &known->second;
        return true;
    }
    std::FILE* in = openFile(moPath, "rb");
    if (in == nullptr) {
        if (error != nullptr) *error = "cannot open " + moPath;
        return false;
    }
    std::string bytes;
    char chunk[1 << 14];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.append(chunk, n);
    std::fclose(in);
    MoCatalog catalog;
    if (!catalog.load(bytes, error)) return false;
    readCatalogs.current = &(readCatalogs.byPath[moPath] = std::move(catalog));
    return true;
}

const char* tr(Msgid text)
{
    // gettext("") returns the catalog's header, not an empty text.
    if (text.id[0] == '\0') return text.id;
    if (readCatalogs.inUse) {
        const char* found = readCatalogs.current != nullptr ? readCatalogs.current->find(text.id) : nullptr;
        return found != nullptr ? found : text.id;
    }
    return systemText(text.id);
}

const char* trn(PluralMsgid text, unsigned long n)
{
    if (readCatalogs.inUse) {
        const char* found = readCatalogs.current != nullptr ? readCatalogs.current->findPlural(text.one.id, n) : nullptr;
        if (found != nullptr) return found;
        return n == 1 ? text.one.id : text.many.id;
    }
    return systemPluralText(text.one.id, text.many.id, n);
}

}  // namespace qxl
