// The editor program: start-up, the command loop and shutdown.
#pragma once

#include <string>

// Enters graphics mode and sets MaxX, MaxY.  When graphics cannot start it
// prints the reason, waits for a key when stdin is a terminal, and exits 1.
void Initialize();
// Detect callback of the screen driver; always 4.
int DetectVGA256();
// The whole program: returns the exit status (0 after "Avsluta").  At start
// it offers the work ended editors left unsaved, then opens `projectPath`
// when one is given (empty: none), and asks the size of a new course 1 when
// neither gave a project.
int editorMain(const std::string& projectPath = "");
