// The kept-work fixture.
#include "tests/support/kept_work_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/unsaved_work.h"
#include "model/course_table.h"
#include "model/project_file.h"
#include "tests/support/editor_fixture.h"
#include "toolkit/headless.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> qxrFilesIn(const std::string& dir)
{
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".qxr") files.push_back(e.path().string());
    return files;
}

}  // namespace

void KeptWorkTest::SetUp()
{
    resetEditor();
    qxl::endUnsavedWork();
    char tmpl[] = "/tmp/qxl-kept-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    fs::create_directories(workDir());
    const char* state = std::getenv("XDG_STATE_HOME");
    previousState = state != nullptr ? state : "";
    setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    previousDir = fs::current_path();
    fs::current_path(workDir());
}

void KeptWorkTest::TearDown()
{
    setKeysExhaustedHandler(nullptr);
    freeAllLevels();
    qxl::endUnsavedWork();
    fs::current_path(previousDir);
    setenv("XDG_STATE_HOME", previousState.c_str(), 1);
    fs::remove_all(root);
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
    element* table[MAX_LEVELS] = {};
    element* base = newElement();
    base->id = ID_BASE;
    base->coords[0] = 100 - MIN_BAN_X;
    base->coords[1] = 70 - MIN_BAN_Y;
    table[0] = base;
    element* last = base;
    for (int i = 0; i < walls; i++) {
        element* wall = newElement();
        wall->id = ID_WALL;
        const std::int16_t slots[] = {static_cast<std::int16_t>(50 + i), 35, static_cast<std::int16_t>(51 + i), 35};
        for (int k = 0; k < 4; k++) wall->coords[k] = slots[k];
        last->pNext = wall;
        last = wall;
    }
    std::string bytes = serializeProject(table);
    freeList(table[0]);
    return bytes;
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
