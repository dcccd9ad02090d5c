// A new project for every test, made by a listener that runs before each.
#include "tool/tests/support/test_project.h"

#include <gtest/gtest.h>

#include <memory>

namespace qxl {

namespace {

std::unique_ptr<Project> current;

class FreshProject : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { current = std::make_unique<Project>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { current.reset(); }
};

// Registered while the program starts, before the tests run.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProject);
    return true;
}();

}  // namespace

Project& project()
{
    if (!current) current = std::make_unique<Project>();
    return *current;
}

}  // namespace qxl
