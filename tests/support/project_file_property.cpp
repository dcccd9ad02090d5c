// The reader's contract checked on arbitrary bytes.
#include "tests/support/project_file_property.h"

#include "model/project_file.h"

namespace qxl {

// Tests the project-file reader by writing back what it loaded and comparing that with the input.
// checkProjectBytes judges the verdict and hands accepted input to checkLoaded, which compares
// against a link-normalised copy, because a non-zero link is expected back as 1 whatever its value
// was. Failures travel as text, with "" for success.
std::string normaliseLinks(const std::string& bytes)
{
    std::string out = bytes;
    // Records start at offset 1, after the version byte, and the bound admits complete records
    // only. The link is the last 4 bytes of each.
    for (std::size_t rec = 1; rec + PROJECT_RECORD_SIZE <= out.size(); rec += PROJECT_RECORD_SIZE) {
        std::size_t link = rec + PROJECT_RECORD_SIZE - 4;
        bool nonZero = out[link] != 0 || out[link + 1] != 0 || out[link + 2] != 0 || out[link + 3] != 0;
        // The explicit length is needed because the literal contains 0 bytes and would otherwise
        // end after the first character.
        if (nonZero) out.replace(link, 4, std::string("\1\0\0\0", 4));
    }
    return out;
}

namespace {

std::string checkLoaded(const std::string& bytes, const Project& table)
{
    int courses = table.courseCount();
    for (int n = courses + 1; n <= MAX_COURSES; n++)
        if (table.course(n) != nullptr) return "a loaded table has a gap before course " + std::to_string(n);
    std::string again = serializeProject(table);
    // This check also ensures that the substr below yields as many bytes as were written.
    if (again.size() > bytes.size()) return "writing the loaded project gives more bytes than were read";
    // Bytes may be left over only when the table is full; with fewer courses the reader must have
    // used up the whole input.
    if (courses < MAX_COURSES && again.size() != bytes.size())
        return "fewer than 18 courses were loaded but bytes were left over";
    if (again != normaliseLinks(bytes.substr(0, again.size())))
        return "writing the loaded project does not give the bytes read";
    return "";
}

}  // namespace

std::string checkProjectBytes(const std::string& bytes)
{
    Project table;
    LoadResult result = parseProject(bytes, &table);
    // Empty input counts as a wrong version. Comparing the two booleans catches both a missing
    // verdict and an unwarranted one.
    bool badVersion = bytes.empty() || bytes[0] != 0;
    std::string failure;
    if ((result == LoadResult::WrongVersion) != badVersion)
        failure = "wrong-version verdict does not match the first byte";
    else if (result == LoadResult::CannotOpen)
        failure = "parsing bytes reported a file that cannot be opened";
    else if (result == LoadResult::Loaded)
        failure = checkLoaded(bytes, table);
    else if (table != Project{})
        failure = "a refused file left records in the table";
    return failure;
}

}  // namespace qxl
