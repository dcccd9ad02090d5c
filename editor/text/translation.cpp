// Choosing the language and looking texts up, through the C library's gettext.
#include "editor/text/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "editor/text/mo_catalog.h"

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

bool isPlainC(const char* locale)
{
    return std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

// What setlocale(LC_MESSAGES, "") reads: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty; null when none is.
const char* messagesLocaleFromEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return nullptr;
}

// gettext ignores LANGUAGE while LC_MESSAGES is C or POSIX.  C.UTF-8 is the
// one other locale that every Debian system has, and it names no language
// of its own, so LANGUAGE alone then decides.
bool useNeutralMessagesLocale()
{
    return std::setlocale(LC_MESSAGES, "C.UTF-8") != nullptr;
}

bool languageListSet()
{
    const char* list = std::getenv("LANGUAGE");
    return list != nullptr && list[0] != '\0';
}

}  // namespace

void initTranslation(const char* localeDir, const char* languageOverride)
{
    const char* chosen = std::setlocale(LC_MESSAGES, "");
    if (languageOverride != nullptr) {
        // Without C.UTF-8 the C locale stays and with it the originals.
        if (chosen == nullptr || isPlainC(chosen)) useNeutralMessagesLocale();
        setenv("LANGUAGE", languageOverride, 1);
    } else if (chosen == nullptr) {
        // The environment names a locale that is not installed, as on a
        // minimal system with only C, C.UTF-8 and POSIX.  Its name still
        // says which language the user reads; gettext takes a locale name
        // in LANGUAGE too (en_US.UTF-8 finds the "en" catalog).  A LANGUAGE
        // the user set already lists the languages and stays.
        const char* wanted = messagesLocaleFromEnvironment();
        if (wanted != nullptr && useNeutralMessagesLocale() && !languageListSet())
            setenv("LANGUAGE", wanted, 1);
    }
    readCatalogs.inUse = false;
    bindtextdomain(TEXT_DOMAIN, localeDir);
    bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
    textdomain(TEXT_DOMAIN);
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
    std::ifstream in(moPath, std::ios::binary);
    if (!in) {
        if (error != nullptr) *error = "cannot open " + moPath;
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    return gettext(text.id);
}

const char* trn(PluralMsgid text, unsigned long n)
{
    if (readCatalogs.inUse) {
        const char* found = readCatalogs.current != nullptr ? readCatalogs.current->findPlural(text.one.id, n) : nullptr;
        if (found != nullptr) return found;
        return n == 1 ? text.one.id : text.many.id;
    }
    return ngettext(text.one.id, text.many.id, n);
}

}  // namespace qxl
