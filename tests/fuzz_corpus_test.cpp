// The fuzzer's seed corpus, run through the reader in every build: each seed
// gets the outcome its name promises, and every file in the corpus (seeds and
// any reproducer added later) satisfies the reader's contract.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "export/export_check.h"
#include "export/export_source.h"
#include "model/project_file.h"
#include "model/recovery_record.h"
#include "tests/support/course_snapshot.h"
#include "tests/support/project_file_property.h"

namespace qxl {

namespace {

const std::filesystem::path CORPUS = std::filesystem::path(QXL_SOURCE_DIR) / "tests/fuzz/corpus";
const std::filesystem::path RECOVERY_CORPUS = std::filesystem::path(QXL_SOURCE_DIR) / "tests/fuzz/recovery_corpus";
const std::filesystem::path EXPORT_CORPUS = std::filesystem::path(QXL_SOURCE_DIR) / "tests/fuzz/export_corpus";

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FuzzCorpusTest, SeedsGiveTheirOutcome)
{
    const std::map<std::string, std::pair<LoadResult, int>> seeds = {
        {"empty", {LoadResult::WrongVersion, 0}},
        {"wrong-version", {LoadResult::WrongVersion, 0}},
        {"version-only", {LoadResult::Loaded, 0}},
        {"base-100x70", {LoadResult::Loaded, 1}},
        {"two-courses", {LoadResult::Loaded, 2}},
        {"full-course", {LoadResult::Loaded, 1}},
        {"truncated-inside-record", {LoadResult::Damaged, 0}},
        {"truncated-before-last-record", {LoadResult::Damaged, 0}},
        {"truncated-inside-link", {LoadResult::Damaged, 0}},
        {"eighteen-courses-trailing", {LoadResult::Loaded, 18}},
        {"unknown-kinds", {LoadResult::Loaded, 3}},
    };
    for (const auto& [name, expected] : seeds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::is_regular_file(CORPUS / name));
        Project table;
        EXPECT_EQ(parseProject(readAll(CORPUS / name), &table), expected.first);
        EXPECT_EQ(static_cast<int>(snapshot(table).size()), expected.second);
    }
}

TEST(FuzzCorpusTest, EveryCorpusFileKeepsTheReadersContract)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(checkProjectBytes(readAll(entry.path())), "");
        files++;
    }
    EXPECT_GT(files, 0);
}

// The round-trip check compares through normaliseLinks; it must touch only
// non-zero links, or it would hide a writer that gets other bytes wrong.
TEST(FuzzCorpusTest, LinkNormalisingKeepsZeroLinksAndTheRest)
{
    std::string file = readAll(CORPUS / "unknown-kinds");
    std::string norm = normaliseLinks(file);
    ASSERT_EQ(norm.size(), file.size());
    for (std::size_t i = 0; i < file.size(); i++) {
        bool inLink = i >= 1 && (i - 1) % 20 >= 16;
        if (!inLink) {
            EXPECT_EQ(norm[i], file[i]) << i;
        }
    }
    // Course 3's first record has the link 00 00 00 80.
    std::size_t link = 1 + 20 * 10 + 16;
    EXPECT_EQ(file.substr(link, 4), std::string("\0\0\0\x80", 4));
    EXPECT_EQ(norm.substr(link, 4), std::string("\1\0\0\0", 4));
}

// The recovery target's seeds: a whole record (which encodes back to its
// bytes), one of empty fields, and the damages the reader must refuse.
TEST(FuzzCorpusTest, RecoverySeedsGiveTheirOutcome)
{
    const std::map<std::string, bool> seeds = {
        {"whole", true}, {"empty-fields", true}, {"cut-short", false}, {"bad-checksum", false}, {"magic-only", false},
    };
    for (const auto& [name, decodes] : seeds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::is_regular_file(RECOVERY_CORPUS / name));
        const std::string bytes = readAll(RECOVERY_CORPUS / name);
        RecoveryRecord record;
        ASSERT_EQ(decodeRecovery(bytes, &record), decodes);
        if (decodes) {
            EXPECT_EQ(encodeRecovery(record), bytes);
        }
    }
    RecoveryRecord whole;
    ASSERT_TRUE(decodeRecovery(readAll(RECOVERY_CORPUS / "whole"), &whole));
    EXPECT_EQ(whole.projectName, "BANOR.QXL");
}

// The export and render targets' seeds are projects the export takes, so
// that the fuzzer starts from the whole path: text, data and AppVar.
TEST(FuzzCorpusTest, ExportSeedsAreExportableProjects)
{
    for (const char* name : {"eighteen-minimal", "slope-walls-screen"}) {
        SCOPED_TRACE(name);
        Project project;
        ASSERT_EQ(parseProject(readAll(EXPORT_CORPUS / name), &project), LoadResult::Loaded);
        EXPECT_EQ(checkExport(project).refusal, ExportRefusal::None);
        std::string text;
        ExportFailure why{};
        EXPECT_TRUE(Export(project, &text, &why));
    }
}

}  // namespace

}  // namespace qxl
