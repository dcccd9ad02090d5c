// The keys that answer the editor's questions, in the language of its texts.
#pragma once

#include "toolkit/prompts.h"

namespace qxl {

// The yes and no letters of the current language: J and N (ja, nej) in the
// Swedish original, else as the catalog translates TXT_YES_NO_KEYS.  A
// translation that is not two different ASCII letters gives J and N, so a
// question can always be answered.
YesNoKeys yesNoKeys();

// The letter that saves at the quit question (TXT_SAVE_KEY): S in the
// Swedish original; a translation that is no single ASCII letter apart from
// the yes and no keys gives S, or failing that the first letter that is.
char saveKey();

}  // namespace qxl
