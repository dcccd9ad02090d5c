// The system's side of the language (translation.h): choosing it and
// looking a text up.  system_catalogs.cpp goes through the C library's
// gettext and its locale; system_catalogs_windows.cpp, where no gettext is,
// reads the chosen language's catalog itself (useCatalogFile).
#pragma once

namespace qxl {

// Chooses the language and the catalogs under `localeDir`, as
// initTranslation promises; `languageOverride` (--lang) wins, null follows
// the environment (POSIX: LANGUAGE, LC_ALL, LC_MESSAGES, LANG; Windows:
// LANGUAGE, then the user's Windows locale).
void startSystemCatalogs(const char* localeDir, const char* languageOverride);

// The system catalogs' text for `id`, or `id` when they have none.
const char* systemText(const char* id);

// The system catalogs' form of `one` (its plural `many`) for the number
// `n`, or the original's own form when they have none.
const char* systemPluralText(const char* one, const char* many, unsigned long n);

}  // namespace qxl
