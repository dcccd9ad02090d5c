// At start: the work that editors which have ended left unsaved, offered
// back to the user.
#pragma once

#include "editor/document/document.h"
#include "editor/document/recovery_store.h"
#include "editor/document/session.h"

namespace qxl {

// For each recovery file of an ended editor, newest first: asks
// "Det finns osparat arbete från %s. Vill du återställa det? (J/N)" on the
// empty screen.  J makes that work the project, restored (unsaved), in the
// directory it was edited in, and ends the offers (the other files stay for
// a later start); N moves the file aside.  A damaged file is reported, with
// where it was moved aside, and nothing of it is lost.  When aside/ is
// refused, a line above the questions names it and says why (the files
// then stay and are offered again).  Returns true when a
// project was restored: its file is then claimed in *restoredFrom, for the
// caller to move aside once the work is kept in this editor's own recovery
// file.  With `store` closed, returns false at once.
bool offerRecovery(Session& s, Edit& edit, RecoveryStore& store, OrphanRecovery* restoredFrom);

}  // namespace qxl
