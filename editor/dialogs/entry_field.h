// Number entry fields whose text is a translated format: where the digits
// go follows the translation, so it may put its words before the field in
// any length.
#pragma once

#include "editor/text/msgid.h"

namespace qxl {

struct EntryField {
    const char* format;  // for getInt: the translation, or the original
    int ofs;             // index of the underscore in the formatted text
};

// The field of `format` (a printf format whose underscore marks the first
// digit and whose two %i receive lo and hi) in the current language: the
// translation with the place of its underscore once formatted, or the
// original when the translation has none, so the field can always be filled
// in.  The format strings live as long as the program.
EntryField entryField(Msgid format, int lo, long hi);

}  // namespace qxl
