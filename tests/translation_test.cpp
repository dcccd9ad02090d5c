// Which language a user gets from the environment and from --lang, with the
// catalogs the build made, and switching the language within one run.
// Each environment case runs in a child process: the locale and the
// environment are the process's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "editor/text/texts.h"
#include "editor/text/translation.h"

namespace qxl {

namespace {

const char* const LOCALE_DIR = QXL_BINARY_DIR "/share/locale";
const char* const SWEDISH = "Vill du avsluta? (J/N)";
const char* const ENGLISH = "Do you want to quit? (Y/N)";

struct LanguageCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> environment;
    const char* languageOverride;
    const char* expected;
};

// The quit question as a child with exactly `environment` for the locale
// variables sees it after initTranslation.
std::string quitQuestionIn(const LanguageCase& c)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "(no pipe)";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_CTYPE"}) unsetenv(name);
        for (const auto& [name, value] : c.environment) setenv(name, value, 1);
        initTranslation(LOCALE_DIR, c.languageOverride);
        std::string text = tr(TXT_QUIT);
        ssize_t written = write(pipeFds[1], text.data(), text.size());
        _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(pipeFds[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "(child failed)";
}

TEST(Translation, TheLocaleAndTheOverrideChooseTheLanguage)
{
    const LanguageCase cases[] = {
        {"no locale variable: C", {}, nullptr, SWEDISH},
        // glibc ignores LANGUAGE while LC_MESSAGES is C or POSIX.
        {"LANGUAGE=en under C", {{"LANGUAGE", "en"}}, nullptr, SWEDISH},
        {"LANGUAGE=en under LC_ALL=POSIX", {{"LANGUAGE", "en"}, {"LC_ALL", "POSIX"}}, nullptr, SWEDISH},
        {"LANGUAGE=en under C.UTF-8", {{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, nullptr, ENGLISH},
        {"LANGUAGE lists a language without catalog first",
         {{"LANGUAGE", "fr:en"}, {"LANG", "C.UTF-8"}}, nullptr, ENGLISH},
        {"LANG=C.UTF-8 alone names no language", {{"LANG", "C.UTF-8"}}, nullptr, SWEDISH},
        // Not generated on a minimal system, or generated: English either way.
        {"LANG=en_US.UTF-8", {{"LANG", "en_US.UTF-8"}}, nullptr, ENGLISH},
        {"LC_MESSAGES=en_GB.UTF-8 over LANG=sv_SE.UTF-8",
         {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "sv_SE.UTF-8"}}, nullptr, ENGLISH},
        {"LC_ALL=sv_SE.UTF-8 over LC_MESSAGES=en_US.UTF-8",
         {{"LC_ALL", "sv_SE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, nullptr, SWEDISH},
        {"LANG=de_DE.UTF-8: no catalog", {{"LANG", "de_DE.UTF-8"}}, nullptr, SWEDISH},
        {"a set LANGUAGE wins over a missing locale's name",
         {{"LANGUAGE", "sv"}, {"LANG", "en_US.UTF-8"}}, nullptr, SWEDISH},
        {"--lang en under C", {}, "en", ENGLISH},
        {"--lang en under LC_ALL=POSIX", {{"LC_ALL", "POSIX"}}, "en", ENGLISH},
        {"--lang en over LANGUAGE=sv", {{"LANGUAGE", "sv"}, {"LANG", "C.UTF-8"}}, "en", ENGLISH},
        {"--lang sv over LANGUAGE=en", {{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, "sv", SWEDISH},
        {"--lang sv over LANG=en_US.UTF-8", {{"LANG", "en_US.UTF-8"}}, "sv", SWEDISH},
    };
    for (const LanguageCase& c : cases) EXPECT_EQ(quitQuestionIn(c), c.expected) << c.what;
}

TEST(Translation, TheLanguageChangesWithinOneRun)
{
    initTranslation(LOCALE_DIR, "en");
    EXPECT_STREQ(tr(TXT_QUIT), ENGLISH);
    initTranslation(LOCALE_DIR, "sv");
    EXPECT_STREQ(tr(TXT_QUIT), SWEDISH);
    initTranslation(LOCALE_DIR, "en");
    EXPECT_STREQ(tr(TXT_QUIT), ENGLISH);
    initTranslation(LOCALE_DIR, "sv");
}

TEST(Translation, TheEmptyTextStaysEmpty)
{
    // gettext("") would be the catalog's header.
    initTranslation(LOCALE_DIR, "en");
    EXPECT_STREQ(tr(Msgid("")), "");
    initTranslation(LOCALE_DIR, "sv");
}

TEST(Translation, AMissingCatalogDirectoryLeavesTheOriginals)
{
    initTranslation("/nonexistent/locale", "en");
    EXPECT_STREQ(tr(TXT_QUIT), SWEDISH);
    initTranslation(LOCALE_DIR, "sv");
}

}  // namespace

}  // namespace qxl
