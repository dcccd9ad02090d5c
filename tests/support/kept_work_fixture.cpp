// The kept-work fixture.
#include "tests/support/kept_work_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/course_list.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/records.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/environment_variable.h"
#include "toolkit/headless.h"

namespace fs = std::filesystem;

namespace qxl {

namespace {

// Gives each test a scratch directory with its own state and working directories, and puts the
// process back afterwards. SetUp redirects the environment and the current directory after
// resetting the editor; TearDown ends the document before it leaves and removes the scratch
// directory. The free functions build and read project bytes for comparison.
std::vector<std::string> qxrFilesIn(const std::string& dir)
{
    std::vector<std::string> files;
    std::error_code ec;
    // With the error code, a directory that does not exist gives an empty list instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".qxr") files.push_back(e.path().string());
    return files;
}

}  // namespace

void KeptWorkTest::SetUp()
{
    resetEditor();
    ASSERT_TRUE(scratch.made());
    root = scratch.path();
    fs::create_directories(workDir());
    const char* state = std::getenv("XDG_STATE_HOME");
    // getenv returns null for an unset variable, which a std::string cannot be built from; it is
    // remembered as "".
    previousState = state != nullptr ? state : "";
    setEnvironmentVariable("XDG_STATE_HOME", root + "/state");
    // Windows keeps the state in %LOCALAPPDATA% instead.
    setEnvironmentVariable("LOCALAPPDATA", root + "/state");
    previousDir = fs::current_path().generic_u8string();
    // Relative file names used by a test now land in the scratch directory.
    fs::current_path(workDir());
}

void KeptWorkTest::TearDown()
{
    setKeysExhaustedHandler(nullptr);
    document().end();
    // The process must leave the working directory before it is removed, as some systems refuse to
    // delete a current directory.
    fs::current_path(previousDir);
    setEnvironmentVariable("XDG_STATE_HOME", previousState);
    setEnvironmentVariable("LOCALAPPDATA", previousState);
    scratch.remove();
}

std::vector<std::string> KeptWorkTest::recoveryFiles() const
{
    return qxrFilesIn(stateDir());
}

std::vector<std::string> KeptWorkTest::asideFiles() const
{
    return qxrFilesIn(stateDir() + "/aside");
}

std::string projectWithWalls(int walls)
{
    element* base = newElement();
    base->id = ID_BASE;
    baseExtraWidth(*base) = 100 - MIN_COURSE_WIDTH;
    baseExtraHeight(*base) = 70 - MIN_COURSE_HEIGHT;
    element* last = base;
    for (int i = 0; i < walls; i++) {
        last = appendElement(last, ID_WALL);
        // Wall 0 runs from (50, 35), the middle of the course, to (51, 35), wall 1 from there to
        // (52, 35), and so on.
        wallX1(*last) = static_cast<std::int16_t>(50 + i);
        wallY1(*last) = 35;
        wallX2(*last) = static_cast<std::int16_t>(51 + i);
        wallY2(*last) = 35;
    }
    Project built;
    built.setCourse(1, base);
    return serializeProject(built);
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace qxl
