// Menu 3's link cable commands: "Skicka till räknaren" (Ctrl+T) puts the
// project on the calculator as the AppVar QXLEVEL, "Hämta från räknaren"
// opens the calculator's QXLEVEL as an untitled project, and
// "Kabelinställningar" chooses the cable and calculator.
#pragma once

namespace qxl {

struct Session;
class Document;
class Edit;

// Runs the export's checks (a refusal shows as the export shows it), builds
// QXLEVEL in memory (the bytes of `qxltool export --8xv`), asks the
// calculator for its free RAM (refusing when QXLEVEL does not fit) and
// whether it holds a QXLEVEL (replaced only after a yes), then sends it with
// a progress bar; Esc cancels.  Success is a note on the value line; every
// failure is one sentence, with the library's words under it, and a key.
// Asks for the cable first when none is kept and none, or more than one, USB
// cable is plugged in.  Changes no course.
void sendToCalculator(Session& s, const Document& doc);

// After the unsaved-work question, takes the calculator's QXLEVEL with a
// progress bar and reads it back as the import reads a .8xv: the project
// becomes untitled and unsaved.  A failure leaves the project as it was.
void receiveFromCalculator(Session& s, Edit& edit);

// Asks for the cable and calculator and keeps them in the settings file;
// the value line says whether they could be kept.
void cableSettingsCommand(Session& s, const Document& doc);

}  // namespace qxl
