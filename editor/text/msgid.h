// Msgid: a screen text as it stands in the code, the Swedish original, which
// is also its key in the translation catalogs.  A Msgid is not a string: it
// must pass through tr() (editor/text/translation.h) to be shown, so a text that
// skips the translation does not compile.
#pragma once

namespace qxl {

struct Msgid {
    const char* id;  // UTF-8, never null

    constexpr explicit Msgid(const char* text) : id(text) {}
    // Written out so that the type is not trivially copyable: clang then
    // refuses a Msgid handed to printf's "..." (where it would be read as a
    // pointer, undefined behaviour) instead of compiling it silently.
    constexpr Msgid(const Msgid& other) : id(other.id) {}
    constexpr Msgid& operator=(const Msgid& other)
    {
        id = other.id;
        return *this;
    }
};

// Marks `text` as a screen text: tools/update-pot.sh collects every N_("...")
// into po/qxledit.pot.  Returns the text as a Msgid; translates nothing.
constexpr Msgid N_(const char* text)
{
    return Msgid(text);
}

// A screen text whose words follow a count ("1 problem", "3 problems"):
// the Swedish singular and plural, which are also the catalogs' keys.  Shown
// through trn(), which picks the form the language has for the count.
struct PluralMsgid {
    Msgid one;
    Msgid many;
};

// Marks a text with a singular and a plural form: tools/update-pot.sh
// collects every NP_("...", "...") as a plural entry.
constexpr PluralMsgid NP_(const char* one, const char* many)
{
    return PluralMsgid{Msgid(one), Msgid(many)};
}

}  // namespace qxl
