// The recent projects' list and its file (recent_projects.h).
#include "editor/document/recent_projects.h"

#include <algorithm>
#include <cstdio>

#include "model/native_file.h"
#include "toolkit/private_files.h"

namespace qxl {

namespace {

constexpr const char* HEADER = "qxledit-recent 1\n";

bool keepable(const std::string& path)
{
    return isAbsolutePath(path) && path.find('\n') == std::string::npos &&
           path.find('\0') == std::string::npos;
}

void say(std::string* problem, const std::string& what)
{
    if (problem != nullptr) *problem = what;
}

// The list in the open directory `dir`; *problem when it cannot be read.  A
// file too large or damaged gives an empty list, so that the next change
// starts it afresh.
std::vector<std::string> readList(const PrivateDir& dir, std::string* problem)
{
    std::vector<std::string> paths;
    std::string text, error;
    ReadStatus status = dir.read(RECENT_FILE, RECENT_MAX_FILE, &text, &error);
    if (status == ReadStatus::Missing) return paths;
    if (status != ReadStatus::Read) {
        say(problem, error);
        return paths;
    }
    if (!parseRecentProjects(text, &paths)) say(problem, dir.pathOf(RECENT_FILE) + " is damaged; its entries are passed over");
    return paths;
}

}  // namespace

std::string formatRecentProjects(const std::vector<std::string>& paths)
{
    std::string text = HEADER;
    for (const std::string& p : paths) text += p + "\n";
    return text;
}

bool parseRecentProjects(const std::string& text, std::vector<std::string>* out)
{
    const std::string header = HEADER;
    if (text.compare(0, header.size(), header) != 0 || text.back() != '\n') return false;
    std::vector<std::string> paths;
    for (std::size_t at = header.size(); at < text.size();) {
        std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        if (!keepable(line) || paths.size() == RECENT_KEPT) return false;
        paths.push_back(line);
        at = end + 1;
    }
    *out = std::move(paths);
    return true;
}

std::vector<std::string> withRecentProject(std::vector<std::string> paths, const std::string& path)
{
    if (!keepable(path)) return paths;
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
    paths.insert(paths.begin(), path);
    if (paths.size() > RECENT_KEPT) paths.resize(RECENT_KEPT);
    return paths;
}

std::vector<std::string> loadRecentProjects(const std::string& stateDir, std::string* problem)
{
    say(problem, "");
    PrivateDir dir;
    std::string error;
    if (!dir.open(stateDir, &error)) {
        say(problem, error);
        return {};
    }
    return readList(dir, problem);
}

bool rememberRecentProject(const std::string& stateDir, const std::string& path, std::string* problem)
{
    say(problem, "");
    if (!keepable(path)) {
        say(problem, "a path that the list cannot hold: " + path);
        return false;
    }
    PrivateDir dir;
    std::string error;
    if (!dir.open(stateDir, &error)) {
        say(problem, error);
        return false;
    }
    // Read, change and write under the lock: an editor doing the same at
    // the same moment waits, and then sees this entry.
    PrivateLock held = dir.lock(RECENT_LOCK, &error);
    if (!held.held()) {
        say(problem, error);
        return false;
    }
    std::string readProblem;
    std::vector<std::string> paths = withRecentProject(readList(dir, &readProblem), path);
    if (dir.kindOf(RECENT_FILE) != EntryKind::Missing && dir.kindOf(RECENT_FILE) != EntryKind::Regular) {
        say(problem, readProblem);  // passed over, never replaced
        return false;
    }
    const bool written = dir.replace(RECENT_FILE, formatRecentProjects(paths), &error);
    if (!written) say(problem, error);
    // Removed while still held, once the list is in place: an editor waiting
    // on it then takes a new lock file, and sees this entry.
    dir.removeLocked(&held);
    return written;
}

std::vector<std::string> recentProjects()
{
    std::string problem;
    const std::string dir = privateDirectoryPath(PrivatePlace::State, &problem);
    std::vector<std::string> paths;
    if (!dir.empty()) paths = loadRecentProjects(dir, &problem);
    if (!problem.empty()) std::fprintf(stderr, "qxledit: no recent projects: %s\n", problem.c_str());
    return paths;
}

void noteRecentProject(const std::string& path)
{
    std::string problem;
    const std::string dir = privateDirectoryPath(PrivatePlace::State, &problem);
    if (!dir.empty()) rememberRecentProject(dir, path, &problem);
    if (!problem.empty()) std::fprintf(stderr, "qxledit: the recent projects are not kept: %s\n", problem.c_str());
}

}  // namespace qxl
