// The tests' scratch directories: mkdtemp, chdir and a recursive removal.
#include "tests/support/scratch_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace qxl {

// Makes a uniquely named directory, can make it the current one for a while, and deletes it with
// its contents. Two strings carry the state: path_ is non-empty while there is a directory to
// remove, previous_ while it is entered.
ScratchDir::ScratchDir(const std::string& label) : owner_(static_cast<int>(::getpid()))
{
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) base = "/tmp";
    const std::string pattern = (base / (label + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
}

ScratchDir::~ScratchDir()
{
    if (static_cast<int>(::getpid()) != owner_) return;
    remove();
}

bool ScratchDir::enter()
{
    // A second enter() is refused because it would overwrite previous_ with the scratch directory
    // itself.
    if (!made() || !previous_.empty()) return false;
    std::error_code error;
    fs::path here = fs::current_path(error);
    if (error) return false;
    fs::current_path(path_, error);
    if (error) return false;
    previous_ = here.string();
    return true;
}

bool ScratchDir::leave()
{
    if (previous_.empty()) return true;
    std::error_code error;
    fs::current_path(previous_, error);
    if (error) return false;
    previous_.clear();
    return true;
}

bool ScratchDir::remove()
{
    const bool left = leave();
    if (!made()) return left;
    std::error_code error;
    fs::remove_all(path_, error);
    if (error) return false;
    // With path_ empty, a later remove(), such as the destructor's, has nothing left to delete.
    path_.clear();
    return left;
}

}  // namespace qxl
