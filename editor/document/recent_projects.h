// The projects opened or saved last, newest first, kept as whole paths in
// the file `recent` of the state directory (privateDirectoryPath(
// PrivatePlace::State), by default ~/.local/state/qxledit) so that "Ladda
// projekt" can offer them from any directory.  The list is read from and
// written to the file each time: several editors may run at once, and each
// sees what the others saved; a change holds the lock `recent.lock` (there
// only while a change is made), so that editors changing the list at once
// lose none of each other's entries.
// Both files are reached only through toolkit/private_files.h.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qxl {

// How many projects the list keeps.
constexpr std::size_t RECENT_KEPT = 8;
// The list's file and its lock, in the state directory.
constexpr const char* RECENT_FILE = "recent";
constexpr const char* RECENT_LOCK = "recent.lock";
// Eight paths of PATH_MAX and more; a larger file is not the list and is
// not read.
constexpr std::size_t RECENT_MAX_FILE = 64 * 1024;

// The file's text, and back.  parseRecentProjects returns false for
// anything formatRecentProjects would not write (another header, a path
// that is not absolute, an empty line, more than RECENT_KEPT paths, a NUL, a
// missing last newline), leaving *out untouched then.
std::string formatRecentProjects(const std::vector<std::string>& paths);
bool parseRecentProjects(const std::string& text, std::vector<std::string>* out);

// `paths` with `path` put first: an earlier mention of it goes, and the list
// is cut to RECENT_KEPT.  A path that is not absolute, or holds a newline or
// NUL, cannot be kept: `paths` comes back as it is.  Pure.
std::vector<std::string> withRecentProject(std::vector<std::string> paths, const std::string& path);

// The list kept in the private directory `stateDir`: empty when the file is
// missing, damaged or larger than RECENT_MAX_FILE, when something else than
// a file stands under its name, or when the directory is refused (another
// user's, a link, writable by others).  *problem (when given) says why in
// English for the log, and is left empty when there was nothing to say (no
// list yet).
std::vector<std::string> loadRecentProjects(const std::string& stateDir, std::string* problem = nullptr);

// Puts `path` first in the list in `stateDir` (made, mode 0700, when
// missing) under the list's lock, and replaces the file whole.  Returns
// false, with *problem, when the list could not be written; the editor works
// on without it.
bool rememberRecentProject(const std::string& stateDir, const std::string& path, std::string* problem = nullptr);

// loadRecentProjects of the state directory of this process's environment;
// a problem goes to the log.
std::vector<std::string> recentProjects();
// rememberRecentProject in the state directory of this process's
// environment; a list that cannot be written costs only the list (and a
// line in the log).
void noteRecentProject(const std::string& path);

}  // namespace qxl
