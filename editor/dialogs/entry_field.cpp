// Locating a number field's digits in its translated text.
#include "editor/dialogs/entry_field.h"

#include <cstdio>
#include <cstring>

#include "editor/text/translation.h"

namespace qxl {

namespace {

// The underscore's index in `format` filled with lo and hi, or -1.  The
// buffer is as large as getInt's, so the index is the one getInt sees.
int underscoreAt(const char* format, int lo, long hi)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, format, lo, static_cast<int>(hi));
    const char* mark = std::strchr(buf, '_');
    return mark == nullptr ? -1 : static_cast<int>(mark - buf);
}

}  // namespace

EntryField entryField(Msgid format, int lo, long hi)
{
    const char* shown = tr(format);
    int ofs = underscoreAt(shown, lo, hi);
    if (ofs >= 0) return {shown, ofs};
    return {format.id, underscoreAt(format.id, lo, hi)};
}

}  // namespace qxl
