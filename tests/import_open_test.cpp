// Opening what the export wrote in the editor: QXLEVEL.8xv from the command
// line and ZQXLEVEL.Z80 from the load dialog's list become untitled
// projects, the title says where from, the value line how it went, the
// next save asks for a name, and what could only be approximated is in F3.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "editor/app/editor_main.h"
#include "editor/views/element_list.h"
#include "editor/views/layout.h"
#include "editor/text/texts.h"
#include "export/appvar_export.h"
#include "export/export_source.h"
#include "model/project_file.h"
#include "tests/support/course_builder.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/kept_work_fixture.h"
#include "tests/support/random_project.h"
#include "tests/support/screen_reader.h"
#include "toolkit/headless.h"

namespace qxl {

namespace {

using ImportOpenTest = KeptWorkTest;

const std::string CTRL_S = K_CTRL + "s";

int cellsFrom(int x) { return (MaxX / 2 - x) / 8; }
std::string titleLine() { return titleText(); }
std::string messageLine() { return screenText(MESSAGE_X, secondY(), cellsFrom(MESSAGE_X)); }
std::string valueLine() { return screenText(VALUE_X, valueY(), cellsFrom(VALUE_X)); }

std::string exportOf(const Project& p)
{
    std::string text;
    ExportFailure why{0, MissingElement::None};
    EXPECT_TRUE(Export(p, &text, &why));
    return text;
}

// A project's two files in the current directory, with `extraWall` added to
// the source's course 1; returns its export text.  Seed 0: 18 minimal
// courses, which have no problems of their own.
std::string writeExportFiles(std::uint32_t seed, const std::string& extraWall = "")
{
    Project p;
    if (seed == 0) buildMinimalProject(p);
    else buildRandomProject(p, seed);
    std::string text = exportOf(p);
    std::string file;
    AppVarRefusal why;
    EXPECT_TRUE(appVarFromExport(text, false, &file, &why));
    std::ofstream("QXLEVEL.8xv", std::ios::binary) << file;
    std::string source = text;
    if (!extraWall.empty()) source.insert(source.find("\r\nELev1:"), extraWall);
    std::ofstream("ZQXLEVEL.Z80", std::ios::binary) << source;
    return text;
}

struct Seen {
    std::string title, message, value, window;
};

TEST_F(ImportOpenTest, AnAppVarFileOnTheCommandLineOpensUntitledAndSavingAsksAName)
{
    const std::string text = writeExportFiles(21);
    std::vector<Seen> seen;
    pushStages({"", CTRL_S, "back" + K_ENTER, "x", QUIT, "j"},
               [&](int) { seen.push_back({titleLine(), messageLine(), valueLine(), headlessTitle()}); });
    EXPECT_EQ(editorMain(session(), document(), "QXLEVEL.8xv"), 0);
    setKeysExhaustedHandler(nullptr);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0].value, "18 banor lästa; exporten ger samma byte");
    EXPECT_EQ(seen[0].window, "namnlös från QXLEVEL.8xv – qxledit");
    EXPECT_EQ(seen[1].title, TXT_SAVE_AS.id) << "Ctrl+S of an untitled project asks its name";
    EXPECT_EQ(seen[2].message, TXT_SAVED.id);
    EXPECT_EQ(seen[3].window, "BACK.QXL – qxledit");
    Project saved;
    ASSERT_EQ(readProjectFile("BACK.QXL", &saved), LoadResult::Loaded);
    EXPECT_TRUE(exportOf(saved) == text);
}

TEST_F(ImportOpenTest, TheLoadDialogOpensBothFilesAndF3ShowsTheApproximatedWall)
{
    // A wall 14 and 15 units out along 45 degrees, which no two grid points
    // give, as the last record of course 1 of the source.
    const std::string wall =
        "\r\n; Vanlig v\xE4gg:\r\n.DB\t2\r\n.DB\t45\r\n.DW\t0\r\n.DW\t0\r\n.DW\t14\r\n.DW\t15\r\n.DW\t0\r\n";
    writeExportFiles(0, wall);
    std::vector<Seen> seen;
    std::vector<std::string> listed, problems, names;
    // The list: QXLEVEL.8xv, then ZQXLEVEL.Z80 (no recent projects yet);
    // the second time QXLEVEL.8xv is the recent one at the top.
    pushStages({SIZE_100_70, LOAD, "j", K_DOWN, K_ENTER, LOAD, "j", K_DOWN + K_DOWN, K_ENTER, K_F3, K_ESC, QUIT, "j"},
               [&](int stage) {
                   seen.push_back({titleLine(), messageLine(), valueLine(), headlessTitle()});
                   if (stage == 3)
                       listed = {screenText(VALUE_X, valueY() + 12, 30), screenText(VALUE_X, valueY() + 22, 30)};
                   if (stage == 4 || stage == 8) names.push_back(document().name() + "|" + document().importedFrom());
                   if (stage == 9)
                       for (int i = 0; i < 4; i++) problems.push_back(screenText(listLineX(), listLineY(i), 60));
               });
    EXPECT_EQ(editorMain(session(), document(), ""), 0);
    setKeysExhaustedHandler(nullptr);
    EXPECT_EQ(listed, (std::vector<std::string>{"QXLEVEL.8xv", "ZQXLEVEL.Z80"}));
    ASSERT_GE(seen.size(), 10u);
    EXPECT_EQ(seen[4].value, "18 banor lästa; exporten ger samma byte");
    EXPECT_EQ(seen[4].window, "namnlös från QXLEVEL.8xv – qxledit");
    EXPECT_EQ(seen[8].value, "18 banor lästa; 1 post kunde bara närmas");
    EXPECT_EQ(seen[8].window, "namnlös från ZQXLEVEL.Z80 – qxledit");
    EXPECT_EQ(names, (std::vector<std::string>{"|QXLEVEL.8xv", "|ZQXLEVEL.Z80"})) << "untitled, from the file";

    // The wall became element 4 of course 1, after the base record, the
    // start plate and the hole; its warning is in F3, the only problem.
    const std::string warning = "Bana 1, element 4: väggen kunde bara närmas (varning)";
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].substr(0, warning.size()), warning);
    EXPECT_EQ(problems[1], "");
}

}  // namespace

}  // namespace qxl
