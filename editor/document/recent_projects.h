// The projects opened or saved last, newest first, kept as whole paths in
// $XDG_STATE_HOME/qxledit/recent (default ~/.local/state/qxledit/recent) so
// that "Ladda projekt" can offer them from any directory.  The list is read
// from and written to the file each time: several editors may run at once,
// and each sees what the others saved.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qxl {

// How many projects the list keeps.
constexpr std::size_t RECENT_KEPT = 8;

// The list's file: recoveryDirectory()'s rules with "/recent" after it;
// empty when neither variable is usable.  Pure.
std::string recentProjectsPath(const char* xdgStateHome, const char* home);
// recentProjectsPath of this process's environment.
std::string recentProjectsFile();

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

// The list in `file`: empty when the file is missing, unreadable or damaged.
std::vector<std::string> loadRecentProjects(const std::string& file);

// Puts `path` first in the list in `file` and writes it whole or not at all
// (model/file_replace.h), making its directory (mode 0700) when it is
// missing.  Returns false when the list could not be written; the editor
// works on without it.
bool rememberRecentProject(const std::string& file, const std::string& path);

}  // namespace qxl
