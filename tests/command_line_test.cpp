// The editor's command line: a project to open, the language, help and
// version that end the program before any window, and wrong command lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "editor/app/command_line.h"
#include "tests/support/po_catalog.h"

namespace {

// Runs the editor's argument parser on short literal lists and checks the fields it returns and
// the text it writes. The tests go through parse(), which supplies the program name and two string
// streams and hands back the result together with the captured text. They share no state, so they
// may run in any order. A refused command line must leave text in err, while help and version
// write to out.
struct Parsed {
    qxl::EditorCommandLine cl;
    std::string out, err;
};

Parsed parse(std::vector<const char*> args)
{
    // parse({}) thus passes argc 1, and {"A.QXL", "B.QXL"} argc 3. args is a copy, so a caller's
    // args[0] is still its own first argument.
    args.insert(args.begin(), "qxledit");
    std::ostringstream out, err;
    Parsed p{qxl::parseEditorCommandLine(static_cast<int>(args.size()), args.data(), out, err), "", ""};
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLineTest, NothingOrOneProject)
{
    Parsed none = parse({});
    EXPECT_FALSE(none.cl.exitNow);
    EXPECT_EQ(none.cl.projectPath, "");
    Parsed one = parse({"/home/anna/DEMO.QXL"});
    EXPECT_FALSE(one.cl.exitNow);
    EXPECT_EQ(one.cl.projectPath, "/home/anna/DEMO.QXL");
    EXPECT_TRUE(one.out.empty() && one.err.empty());
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithZero)
{
    Parsed help = parse({"--help"});
    EXPECT_TRUE(help.cl.exitNow);
    EXPECT_EQ(help.cl.exitStatus, 0);
    EXPECT_NE(help.out.find("Usage: qxledit"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("NAME.QXL"), std::string::npos);
    Parsed version = parse({"--version"});
    EXPECT_TRUE(version.cl.exitNow);
    EXPECT_EQ(version.cl.exitStatus, 0);
    EXPECT_EQ(version.out, std::string("qxledit ") + QXL_TEST_VERSION + "\n");
}

TEST(CommandLineTest, WrongCommandLinesEndWithTwo)
{
    // The first list names its type to settle the element type; the later braces convert to it.
    for (std::vector<const char*> args : {std::vector<const char*>{"A.QXL", "B.QXL"}, {"--fullscreen"}}) {
        Parsed p = parse(args);
        EXPECT_TRUE(p.cl.exitNow) << args[0];
        EXPECT_EQ(p.cl.exitStatus, 2);
        EXPECT_FALSE(p.err.empty());
        EXPECT_TRUE(p.out.empty());
    }
}

TEST(CommandLineTest, LangTakesTheLanguagesThereAreTextsFor)
{
    const struct {
        std::vector<const char*> args;
        std::string language;
    } accepted[] = {
        {{}, ""},
        {{"--lang", "en"}, "en"},
        {{"--lang", "sv", "DEMO.QXL"}, "sv"},
        {{"--lang=en"}, "en"},
    };
    for (const auto& c : accepted) {
        Parsed p = parse(c.args);
        EXPECT_FALSE(p.cl.exitNow) << p.err;
        EXPECT_EQ(p.cl.language, c.language);
    }
    // A missing value, an unknown one and an empty one.
    for (std::vector<const char*> args : {std::vector<const char*>{"--lang"}, {"--lang", "xx"}, {"--lang="}}) {
        Parsed p = parse(args);
        EXPECT_TRUE(p.cl.exitNow) << args.back();
        EXPECT_EQ(p.cl.exitStatus, 2);
        EXPECT_FALSE(p.err.empty());
    }
    EXPECT_NE(parse({"--help"}).out.find("--lang"), std::string::npos);
}

// "sv", the originals, and one language for each po/XX.po.
TEST(CommandLineTest, TheKnownLanguagesAreTheOriginalAndEveryCatalog)
{
    std::string expected = "sv";
    // "en.po" adds " en", giving "sv en". The whole string is compared, so the order of poFiles()
    // counts too.
    for (const std::string& po : qxl::poFiles()) expected += " " + std::filesystem::path(po).stem().string();
    EXPECT_EQ(qxl::knownLanguages(), expected);
}

}  // namespace
