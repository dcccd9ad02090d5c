// The language through the C library's gettext and its locale.
#include "editor/text/system_catalogs.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "editor/text/text_domain.h"

namespace qxl {

namespace {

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

void startSystemCatalogs(const char* localeDir, const char* languageOverride)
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
    bindtextdomain(TEXT_DOMAIN, localeDir);
    bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
    textdomain(TEXT_DOMAIN);
}


const char* systemText(const char* id)
{
    return gettext(id);
}

const char* systemPluralText(const char* one, const char* many, unsigned long n)
{
    return ngettext(one, many, n);
}

}  // namespace qxl
