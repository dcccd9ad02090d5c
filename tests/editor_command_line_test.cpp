// The editor's command line: --lang with the languages there are catalogs
// for, --help, and what is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/command_line.h"
#include "tests/support/po_catalog.h"

namespace qxl {

namespace {

// Feeds argument lists to parseCommandLine and checks the language, help flag and error text that
// come back. Each parse call starts from fresh options, so no case sees another's result. The
// expected languages are built from the catalogs found at run time, so the tests follow when a
// catalog is added.
struct Outcome {
    bool ok;
    std::string language;
    bool help;
    std::string error;
};

Outcome parse(std::vector<const char*> args)
{
    // The parser gets a program name in argv[0], so {"--lang", "en"} arrives with argc 3.
    args.insert(args.begin(), "qxledit");
    EditorOptions options;
    std::string error;
    bool ok = parseCommandLine(static_cast<int>(args.size()), args.data(), &options, &error);
    return {ok, options.language, options.help, error};
}

TEST(EditorCommandLine, LangTakesTheLanguagesThereAreTextsFor)
{
    const struct {
        std::vector<const char*> args;
        std::string language;
    } accepted[] = {
        {{}, ""},
        {{"--lang", "en"}, "en"},
        {{"--lang", "sv"}, "sv"},
        {{"--lang=en"}, "en"},
        {{"--lang", "en", "--lang", "sv"}, "sv"},
    };
    for (const auto& c : accepted) {
        Outcome o = parse(c.args);
        EXPECT_TRUE(o.ok) << o.error;
        // With --lang given twice the last one wins; without it the language stays empty.
        EXPECT_EQ(o.language, c.language);
        EXPECT_FALSE(o.help);
    }
}

TEST(EditorCommandLine, TheKnownLanguagesAreTheOriginalAndEveryCatalog)
{
    std::string expected = "sv";
    // The comparison includes order: "sv" first, then the file stems as poFiles() returns them.
    for (const std::string& po : poFiles()) expected += " " + std::filesystem::path(po).stem().string();
    EXPECT_EQ(knownLanguages(), expected);
}

TEST(EditorCommandLine, WhatIsRefusedSaysWhy)
{
    const std::string known = knownLanguages();
    const struct {
        std::vector<const char*> args;
        std::string reason;
    } refused[] = {
        {{"--lang"}, "--lang needs a language"},
        {{"--lang", "xx"}, "unknown language 'xx' for --lang (known: " + known + ")"},
        {{"--lang="}, "unknown language '' for --lang (known: " + known + ")"},
        {{"--language", "en"}, "unknown argument '--language'"},
        {{"DEMO.QXL"}, "unknown argument 'DEMO.QXL'"},
    };
    for (const auto& c : refused) {
        Outcome o = parse(c.args);
        EXPECT_FALSE(o.ok) << c.reason;
        // The whole text must match; an empty value after --lang= is refused, unlike leaving the
        // option out.
        EXPECT_EQ(o.error, c.reason);
    }
}

TEST(EditorCommandLine, HelpIsAskedFor)
{
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"-h"}).help);
    EXPECT_NE(editorUsage().find("--lang LANG"), std::string::npos);
}

}  // namespace

}  // namespace qxl
