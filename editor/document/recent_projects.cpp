// The recent projects' list and its file (recent_projects.h).
#include "editor/document/recent_projects.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "editor/document/recovery_store.h"
#include "model/file_replace.h"

namespace qxl {

namespace {

constexpr const char* HEADER = "qxledit-recent 1\n";
// Eight paths of PATH_MAX and more; a larger file is not the list.
constexpr std::size_t MAX_FILE = 64 * 1024;

bool keepable(const std::string& path)
{
    return !path.empty() && path[0] == '/' && path.find('\n') == std::string::npos &&
           path.find('\0') == std::string::npos;
}

bool makeDirectoryOf(const std::string& file)
{
    for (std::size_t at = file.find('/', 1); at != std::string::npos; at = file.find('/', at + 1)) {
        std::string part = file.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

std::string recentProjectsPath(const char* xdgStateHome, const char* home)
{
    std::string dir = recoveryDirectory(xdgStateHome, home);
    return dir.empty() ? dir : dir + "/recent";
}

std::string recentProjectsFile()
{
    return recentProjectsPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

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

std::vector<std::string> loadRecentProjects(const std::string& file)
{
    std::vector<std::string> paths;
    if (file.empty()) return paths;
    std::ifstream in(file, std::ios::binary);
    if (!in) return paths;
    std::string text;
    char buf[4096];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<std::size_t>(in.gcount()));
        if (text.size() > MAX_FILE) return paths;
    }
    if (!parseRecentProjects(text, &paths)) paths.clear();
    return paths;
}

bool rememberRecentProject(const std::string& file, const std::string& path)
{
    if (file.empty() || !keepable(path) || !makeDirectoryOf(file)) return false;
    std::vector<std::string> paths = withRecentProject(loadRecentProjects(file), path);
    return replaceFile(file, formatRecentProjects(paths), ReplaceOptions{}, nullptr);
}

}  // namespace qxl
