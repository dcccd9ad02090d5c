// The language on Windows, which has no gettext: the first of --lang,
// LANGUAGE (its first entry) and the user's Windows locale
// (GetUserDefaultLocaleName, "en-GB") chooses the catalog, which the editor
// reads itself.  "en-GB" and "en_GB.UTF-8" find the "en" catalog, as they do
// with gettext.
#include "editor/text/system_catalogs.h"

#include <windows.h>

#include <cstdlib>
#include <string>

#include "editor/text/translation.h"
#include "model/native_file.h"

namespace qxl {

namespace {

std::string chosenLanguage(const char* languageOverride)
{
    if (languageOverride != nullptr && languageOverride[0] != '\0') return languageOverride;
    const char* list = std::getenv("LANGUAGE");
    if (list != nullptr && list[0] != '\0') return std::string(list).substr(0, std::string(list).find(':'));
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0) return fromWide(name);
    return "";
}

std::string catalogOf(const std::string& localeDir, const std::string& language)
{
    return localeDir + "/" + language + "/LC_MESSAGES/" + TEXT_DOMAIN + ".mo";
}

}  // namespace

void startSystemCatalogs(const char* localeDir, const char* languageOverride)
{
    std::string language = chosenLanguage(languageOverride);
    const std::string dir = localeDir != nullptr ? localeDir : "";
    // The whole name first (pt_BR), then the language alone (pt).
    std::string whole = language.substr(0, language.find('.'));
    for (char& c : whole)
        if (c == '-') c = '_';
    const std::string alone = whole.substr(0, whole.find('_'));
    for (const std::string& candidate : {whole, alone}) {
        if (candidate.empty()) continue;
        struct stat st {};
        if (statPath(catalogOf(dir, candidate), &st) == 0) {
            useCatalogFile(catalogOf(dir, candidate));
            return;
        }
    }
    // No catalog: the Swedish originals.
    useCatalogFile("");
}

const char* systemText(const char* id)
{
    return id;
}

const char* systemPluralText(const char* one, const char* many, unsigned long n)
{
    return n == 1 ? one : many;
}

}  // namespace qxl
