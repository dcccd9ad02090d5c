// Every test program gets its own recovery directory: XDG_STATE_HOME points
// into a fresh temporary directory before any test runs, so no test reads or
// leaves recovery files in the real home, and tests running at the same
// time never see each other's.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/environment_variable.h"
#include "tests/support/scratch_dir.h"

namespace {

class PrivateStateDir {
public:
    PrivateStateDir()
    {
        if (!dir_.made()) {
            std::perror("mkdtemp for XDG_STATE_HOME");
            std::abort();
        }
        qxl::setEnvironmentVariable("XDG_STATE_HOME", dir_.path());
        // Windows keeps the editor's files in the user's profile instead.
        qxl::setEnvironmentVariable("LOCALAPPDATA", dir_.path());
        qxl::setEnvironmentVariable("APPDATA", dir_.path());
    }

private:
    // A death test's child ends through exit too; only the process that made
    // the directory removes it (ScratchDir sees to that).
    qxl::ScratchDir dir_{"qxl-test-state"};
};

PrivateStateDir privateStateDir;

// The list of recent projects is the editor's memory across runs; between
// tests it would make what one test saved show up in another's load dialog.
class FreshRecentList : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        const char* state = std::getenv("XDG_STATE_HOME");
        std::error_code ignored;
        if (state != nullptr) std::filesystem::remove(std::string(state) + "/qxledit/recent", ignored);
    }
};

const bool freshRecentList = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRecentList);
    return true;
}();

}  // namespace
