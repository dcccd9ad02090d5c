// Undo and redo in the editor: every command run from the menu bar is
// recorded when it changed the project, and "Ångra" / "Gör om" (Ctrl+Z,
// Ctrl+Y, Ctrl+Shift+Z) step back and forth through those changes.
#pragma once

// Runs command `code` from the menu bar (handleMenu with no record) and, when
// it changed the project, records the change for undo; undo and redo
// themselves are not recorded.  A command that quits records nothing.
void runRecorded(int code);

// Whether there is a change to undo, or an undone one to redo.
bool canUndo();
bool canRedo();

// Undo (code 18) and redo (code 19): put the project back as it was before
// the last change (or after the last undone one) and make the course that
// change concerned current, with its view.  Nothing happens when there is
// nothing to undo or redo.
void undoCommand();
void redoCommand();

// Forgets every change: a new session.
void clearUndoHistory();
