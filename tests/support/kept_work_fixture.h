// A private recovery directory and working directory for tests of the
// editor's unsaved-work handling, and the key scripts they share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"

namespace qxl {

// From the menu bar: the course size of a new course, a wall from the
// course's middle one unit to the right, saving as DEMO (with the key for
// the message), removing the course's last record, and the quit and load
// commands up to their questions.
inline const std::string SIZE_100_70 = "100" + K_ENTER + "70" + K_ENTER;
inline const std::string ADD_WALL = K_ENTER + K_DOWN + K_DOWN + K_ENTER + K_ENTER + K_RIGHT + K_ENTER;
inline const std::string SAVE_DEMO = K_LEFT + K_ENTER + K_DOWN + K_ENTER + "demo" + K_ENTER + "x";
inline const std::string REMOVE_LAST = K_RIGHT + K_ENTER + K_DOWN + K_ENTER + K_UP + K_ENTER;
inline const std::string QUIT = K_LEFT + K_ENTER + K_UP + K_ENTER;
inline const std::string LOAD = K_LEFT + K_ENTER + K_ENTER;

class KeptWorkTest : public ::testing::Test {
protected:
    // A fresh editor, XDG_STATE_HOME and current directory in a new
    // temporary directory, and no recovery store open.
    void SetUp() override;
    void TearDown() override;

    // The recovery files (*.qxr) directly in the recovery directory, and
    // those moved aside; full paths.
    std::vector<std::string> recoveryFiles() const;
    std::vector<std::string> asideFiles() const;
    // The recovery directory (XDG_STATE_HOME/qxledit).
    std::string stateDir() const { return root + "/state/qxledit"; }
    // The current directory of the test.
    std::string workDir() const { return root + "/work"; }

    std::string root;

private:
    ScratchDir scratch{"qxl-kept"};
    std::string previousDir;
    std::string previousState;
};

// The project bytes of a course 100 x 70 with the walls ADD_WALL placed,
// `walls` times (each starting where the last ended).
std::string projectWithWalls(int walls);

// A file's bytes ("" when it cannot be read).
std::string fileBytes(const std::string& path);

}  // namespace qxl
