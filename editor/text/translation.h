// The language of the screen texts.  The Swedish originals in the code are
// the keys (msgids) of GNU gettext catalogs, po/XX.po compiled to
// LOCALEDIR/XX/LC_MESSAGES/qxledit.mo; a text without a translation shows
// its original, so under the C locale the editor is all Swedish.
#pragma once

#include <string>

#include "editor/text/msgid.h"
#include "editor/text/text_domain.h"

namespace qxl {

// Chooses the language from the environment as gettext does (LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG) and reads catalogs from `localeDir`.
// `languageOverride` ("sv", "en", ... from --lang) wins over the environment;
// null follows it.  Sets the LC_MESSAGES category only: number formats and
// character classes stay those of the C locale, so the export's bytes do not
// depend on the language.  Where needed it switches LC_MESSAGES to C.UTF-8
// and sets LANGUAGE in the process's environment (see the manual page:
// --lang under the C locale, or a locale that is not installed).  Never
// fails: what it cannot set up leaves the Swedish originals.  May be called
// again to change the language; texts fetched before keep the old one.
// Ends a useCatalogFile: texts come through gettext again.
void initTranslation(const char* localeDir, const char* languageOverride);

// Looks texts up in the .mo catalog at `moPath` from then on, instead of
// through gettext: for the web build, whose C library's gettext cannot read
// catalogs.  An empty path, or a catalog that cannot be read, leaves the
// Swedish originals; false is returned then (and *error says why, except for
// the empty path).  May be called again to change the language.
bool useCatalogFile(const std::string& moPath, std::string* error = nullptr);

// The text in the current language: the catalog's translation, or the
// original when there is none (also before initTranslation).  The string
// stays valid for the rest of the run; the caller owns nothing.
const char* tr(Msgid text);

// The form of `text` for the count `n` in the current language (the
// catalog's plural forms, or the Swedish original's: singular for 1), with
// the same lifetime as tr()'s.
const char* trn(PluralMsgid text, unsigned long n);

}  // namespace qxl
