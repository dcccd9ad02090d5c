// The project file format: exact bytes, round trips and every way a file can
// be refused without leaving anything allocated.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "model/project_file.h"
#include "tests/support/course_snapshot.h"
#include "tests/support/scratch_dir.h"

namespace qxl {

namespace {

// A project built from values.
struct Table {
    Project t;
    Table() = default;
    explicit Table(const ProjectValues& p) { buildTable(p, &t); }
};

std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

// A record's 20 bytes as the file holds them.
std::string recordBytes(const RecordValues& r, std::string link)
{
    std::string s;
    for (std::int16_t v : r) {
        s.push_back(static_cast<char>(static_cast<std::uint16_t>(v) & 0xFF));
        s.push_back(static_cast<char>(static_cast<std::uint16_t>(v) >> 8));
    }
    return s + link;
}

const std::string LINK_END(4, '\0');
const std::string LINK_MORE = bytes({1, 0, 0, 0});

const RecordValues BASE_100x70 = {ID_BASE, 6, 8, 0, 0, 0, 0, 0};
const RecordValues HOLE = {ID_HOLE, 0, 0, 0, 50, 35, 0, 0};
const RecordValues BASE_94x62 = {ID_BASE, 0, 0, 0, 0, 0, 0, 0};

TEST(ProjectFileTest, OneBaseRecordIsTheTwentyOneByteFile)
{
    Table project({{BASE_100x70}});
    EXPECT_EQ(serializeProject(project.t),
              bytes({0x00, 0x00, 0x00, 0x06, 0x00, 0x08, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ProjectFileTest, TwoCoursesAreTheSixtyOneByteFile)
{
    Table project({{BASE_100x70, HOLE}, {BASE_94x62}});
    std::string file = serializeProject(project.t);
    ASSERT_EQ(file.size(), 61u);
    EXPECT_EQ(file, std::string(1, '\0') + recordBytes(BASE_100x70, LINK_MORE) + recordBytes(HOLE, LINK_END) +
                        recordBytes(BASE_94x62, LINK_END));
    // The hole's slots: x 50 at offset 1+20+8, y 35 after it, little-endian.
    EXPECT_EQ(file.substr(29, 4), bytes({50, 0, 35, 0}));
}

TEST(ProjectFileTest, SixteenBitValuesAreLittleEndianTwosComplement)
{
    struct Case {
        std::int16_t value;
        int lo, hi;
    };
    const Case cases[] = {{0, 0x00, 0x00},      {1, 0x01, 0x00},     {-1, 0xFF, 0xFF},    {0x1234, 0x34, 0x12},
                          {-32768, 0x00, 0x80}, {32767, 0xFF, 0x7F}, {-300, 0xD4, 0xFE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The value in the id and in the last slot, with the others zero.
        Table project({{{c.value, 0, 0, 0, 0, 0, 0, c.value}}});
        std::string file = serializeProject(project.t);
        ASSERT_EQ(file.size(), 21u);
        EXPECT_EQ(file.substr(1, 2), bytes({c.lo, c.hi}));
        EXPECT_EQ(file.substr(15, 2), bytes({c.lo, c.hi}));
        Table back;
        ASSERT_EQ(parseProject(file, &back.t), LoadResult::Loaded);
        EXPECT_EQ(snapshot(back.t), snapshot(project.t));
    }
}

// Projects of every size with any 16-bit values: what is read back is what
// was written, record for record, and writing it again gives the same bytes.
TEST(ProjectFileTest, GeneratedProjectsRoundTrip)
{
    std::mt19937 rng(20240501);
    std::uniform_int_distribution<int> any16(-32768, 32767);
    const std::int16_t kinds[] = {ID_BASE, ID_STARTPLATE, ID_HOLE, ID_WALL, ID_SLOPE, ID_STARTSCREEN, 7, -1};
    for (int trial = 0; trial < 60; trial++) {
        SCOPED_TRACE(trial);
        ProjectValues p(1 + trial % MAX_COURSES);
        std::size_t records = 0;
        for (auto& course : p) {
            int n = 1 + static_cast<int>(rng() % 12);
            for (int i = 0; i < n; i++) {
                RecordValues r;
                r[0] = i == 0 ? std::int16_t{ID_BASE} : kinds[rng() % 8];
                for (int s = 1; s < 8; s++) r[s] = static_cast<std::int16_t>(any16(rng));
                course.push_back(r);
            }
            records += course.size();
        }
        Table project(p);
        std::string file = serializeProject(project.t);
        ASSERT_EQ(file.size(), 1 + 20 * records);
        Table back;
        ASSERT_EQ(parseProject(file, &back.t), LoadResult::Loaded);
        EXPECT_EQ(snapshot(back.t), p);
        EXPECT_EQ(serializeProject(back.t), file);
    }
}

TEST(ProjectFileTest, WriterStopsAtTheFirstEmptyCourse)
{
    Table project({{BASE_94x62}, {}, {BASE_100x70}});
    EXPECT_EQ(serializeProject(project.t), std::string(1, '\0') + recordBytes(BASE_94x62, LINK_END));
}

TEST(ProjectFileTest, ReaderTakesAnyNonZeroLinkAsMoreToCome)
{
    const std::string links[] = {bytes({1, 0, 0, 0}), bytes({0, 0, 0, 0x80}), bytes({0, 1, 0, 0}),
                                 bytes({0xFF, 0xFF, 0xFF, 0xFF}), bytes({0x10, 0x3A, 0x5C, 0x00})};
    for (const std::string& link : links) {
        Table back;
        std::string file = std::string(1, '\0') + recordBytes(BASE_100x70, link) + recordBytes(HOLE, LINK_END);
        ASSERT_EQ(parseProject(file, &back.t), LoadResult::Loaded);
        EXPECT_EQ(snapshot(back.t), (ProjectValues{{BASE_100x70, HOLE}}));
    }
}

TEST(ProjectFileTest, OnlyTheVersionByteIsAProjectWithoutCourses)
{
    Table back;
    ASSERT_EQ(parseProject(std::string(1, '\0'), &back.t), LoadResult::Loaded);
    EXPECT_EQ(snapshot(back.t), ProjectValues{});
}

TEST(ProjectFileTest, BytesAfterTheEighteenthCourseAreIgnored)
{
    std::string file(1, '\0');
    for (int k = 0; k < MAX_COURSES; k++) file += recordBytes({ID_BASE, static_cast<std::int16_t>(k), 0, 0, 0, 0, 0, 0}, LINK_END);
    // Trailing bytes that would be a damaged 19th course if they were read.
    for (const std::string& tail : {std::string(), std::string(7, 'x'), recordBytes(HOLE, LINK_MORE)}) {
        Table back;
        ASSERT_EQ(parseProject(file + tail, &back.t), LoadResult::Loaded);
        ProjectValues p = snapshot(back.t);
        ASSERT_EQ(p.size(), 18u);
        EXPECT_EQ(p[17], (std::vector<RecordValues>{{ID_BASE, 17, 0, 0, 0, 0, 0, 0}}));
        EXPECT_EQ(serializeProject(back.t), file);
    }
}

TEST(ProjectFileTest, BadFilesAreRefusedAndLeaveNothingAllocated)
{
    const std::string good = std::string(1, '\0') + recordBytes(BASE_100x70, LINK_MORE) +
                             recordBytes(HOLE, LINK_END) + recordBytes(BASE_94x62, LINK_MORE) +
                             recordBytes(HOLE, LINK_END);
    struct Case {
        const char* what;
        std::string file;
        LoadResult expected;
    };
    const Case cases[] = {
        {"empty", "", LoadResult::WrongVersion},
        {"version 1", bytes({1}) + good.substr(1), LoadResult::WrongVersion},
        {"version 0xFF", bytes({0xFF}), LoadResult::WrongVersion},
        {"inside the first record", good.substr(0, 11), LoadResult::Damaged},
        {"inside a link", good.substr(0, 19), LoadResult::Damaged},
        {"before the record that ends course 1", good.substr(0, 21), LoadResult::Damaged},
        {"inside the record that ends course 1", good.substr(0, 40), LoadResult::Damaged},
        {"before the record that ends course 2", good.substr(0, 61), LoadResult::Damaged},
        {"inside the first record of course 2", good.substr(0, 45), LoadResult::Damaged},
        {"one byte short", good.substr(0, good.size() - 1), LoadResult::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table back;
        // What the project held before the call goes too: a refused file
        // leaves an empty project, never a mix of old and new courses.
        buildTable({{BASE_94x62, HOLE}}, &back.t);
        EXPECT_EQ(parseProject(c.file, &back.t), c.expected);
        EXPECT_EQ(snapshot(back.t), ProjectValues{});
    }
    Table ok;
    EXPECT_EQ(parseProject(good, &ok.t), LoadResult::Loaded);
}

class ProjectFileOnDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.made());
        dir = scratch.path();
    }
    ScratchDir scratch{"qxl-projfile"};
    std::string dir;
};

TEST_F(ProjectFileOnDiskTest, ReadsFilesAndTellsMissingFromUnreadable)
{
    Table project({{BASE_100x70, HOLE}, {BASE_94x62}});
    std::string path = dir + "/A.QXL";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::string file = serializeProject(project.t);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);

    Table back;
    ASSERT_EQ(readProjectFile(path.c_str(), &back.t), LoadResult::Loaded);
    EXPECT_EQ(snapshot(back.t), snapshot(project.t));

    Table missing;
    EXPECT_EQ(readProjectFile((dir + "/NONE.QXL").c_str(), &missing.t), LoadResult::CannotOpen);
    EXPECT_EQ(snapshot(missing.t), ProjectValues{});

    // A directory under the name is named as one, not taken for a file
    // without its version byte.
    ASSERT_EQ(mkdir((dir + "/D.QXL").c_str(), 0755), 0);
    Table fromDir;
    LoadResult r = readProjectFile((dir + "/D.QXL").c_str(), &fromDir.t);
    EXPECT_EQ(r, LoadResult::IsDirectory);
    EXPECT_EQ(snapshot(fromDir.t), ProjectValues{});
}

// A FIFO without a writer would block the open and a device could be read
// for ever: both are refused by their type, at once, before any read.
TEST_F(ProjectFileOnDiskTest, AFifoOrADeviceIsRefusedWithoutBlocking)
{
    std::string fifo = dir + "/P.QXL";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Table fromFifo;
    EXPECT_EQ(readProjectFile(fifo.c_str(), &fromFifo.t), LoadResult::NotRegular);
    std::remove(fifo.c_str());
    Table fromDevice;
    EXPECT_EQ(readProjectFile("/dev/zero", &fromDevice.t), LoadResult::NotRegular);
    EXPECT_EQ(snapshot(fromDevice.t), ProjectValues{});
}

// The bound is checked from the file's size, so a huge file costs nothing;
// a file of exactly the bound is still read (and here found damaged).
TEST_F(ProjectFileOnDiskTest, FilesOverTheBoundAreRefusedBeforeTheyAreRead)
{
    std::string path = dir + "/A.QXL";
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, MAX_PROJECT_FILE_SIZE + 1), 0);
    Table big;
    EXPECT_EQ(readProjectFile(path.c_str(), &big.t), LoadResult::TooLarge);
    ASSERT_EQ(ftruncate(fd, MAX_PROJECT_FILE_SIZE), 0);
    close(fd);
    Table atBound;
    EXPECT_EQ(readProjectFile(path.c_str(), &atBound.t), LoadResult::Loaded)
        << "64 MiB of zero bytes: the version and 18 one-record courses, not refused by size";
}

// Root reads every file, so the refusal is seen from a child that has given
// up root (or, when not root, from a file without read permission).
TEST_F(ProjectFileOnDiskTest, AnUnreadableFileIsToldApartFromAMissingOne)
{
    std::string path = dir + "/A.QXL";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputc(0, f);
    std::fclose(f);
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        Project read;
        _exit(readProjectFile(path.c_str(), &read) == LoadResult::Unreadable ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not give up root; 1: not reported as unreadable";
}

}  // namespace

}  // namespace qxl
