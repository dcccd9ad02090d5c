// The tests' scratch directories: mkdtemp, chdir and a recursive removal.
#include "tests/support/scratch_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace qxl {

namespace {

// A new directory BASE/LABEL-XXXXXX, made by mkdtemp where there is one;
// "" when none could be made.
std::string madeUnder(const fs::path& base, const std::string& label)
{
#ifdef _WIN32
    // mingw has no mkdtemp: a name nobody holds, made exclusively.
    static std::minstd_rand random(static_cast<unsigned>(std::random_device{}()));
    for (int attempt = 0; attempt < 100; attempt++) {
        fs::path dir = base / (label + "-" + std::to_string(random() % 1000000));
        std::error_code error;
        // An existing directory makes create_directory return false without an error, so a name
        // already taken just leads to the next attempt.
        if (fs::create_directory(dir, error)) return dir.generic_u8string();
    }
    return "";
#else
    const std::string pattern = (base / (label + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's of its argument, so it needs a writable copy
    // ending in a null byte.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return ::mkdtemp(buffer.data()) != nullptr ? buffer.data() : "";
#endif
}

}  // namespace

ScratchDir::ScratchDir(const std::string& label) : owner_(static_cast<int>(::getpid()))
{
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    // A temporary directory setting that names no existing directory ends up here too.
    if (error) base = "/tmp";
    path_ = madeUnder(base, label);
}

ScratchDir::~ScratchDir()
{
    if (static_cast<int>(::getpid()) != owner_) return;
    remove();
}

bool ScratchDir::enter()
{
    // A second enter() is refused because it would record the scratch directory itself as the
    // place to go back to.
    if (!made() || !previous_.empty()) return false;
    std::error_code error;
    fs::path here = fs::current_path(error);
    if (error) return false;
    fs::current_path(path_, error);
    if (error) return false;
    // Set only once the change has succeeded: a non-empty previous_ is what marks the directory as
    // entered, for enter() and leave() alike.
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
    // Leaving comes first so that the process does not stay in a directory that is about to
    // disappear.
    const bool left = leave();
    if (!made()) return left;
    std::error_code error;
    fs::remove_all(path_, error);
    // path_ is kept here, so made() stays true and the destructor tries the removal again; after a
    // success the empty path_ turns later calls into no-ops.
    if (error) return false;
    path_.clear();
    return left;
}

}  // namespace qxl
