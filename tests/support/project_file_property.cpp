// The reader's contract checked on arbitrary bytes.
#include "tests/support/project_file_property.h"

#include "model/project_file.h"

namespace qxl {

std::string normaliseLinks(const std::string& bytes)
{
    std::string out = bytes;
    for (std::size_t rec = 1; rec + PROJECT_RECORD_SIZE <= out.size(); rec += PROJECT_RECORD_SIZE) {
        std::size_t link = rec + PROJECT_RECORD_SIZE - 4;
        bool nonZero = out[link] != 0 || out[link + 1] != 0 || out[link + 2] != 0 || out[link + 3] != 0;
        if (nonZero) out.replace(link, 4, std::string("\1\0\0\0", 4));
    }
    return out;
}

namespace {

std::string checkLoaded(const std::string& bytes, element* const table[MAX_LEVELS])
{
    int courses = 0;
    while (courses < MAX_LEVELS && table[courses] != nullptr) courses++;
    for (int k = courses; k < MAX_LEVELS; k++)
        if (table[k] != nullptr) return "a loaded table has a gap before course " + std::to_string(k + 1);
    std::string again = serializeProject(table);
    if (again.size() > bytes.size()) return "writing the loaded project gives more bytes than were read";
    if (courses < MAX_LEVELS && again.size() != bytes.size())
        return "fewer than 18 courses were loaded but bytes were left over";
    if (again != normaliseLinks(bytes.substr(0, again.size())))
        return "writing the loaded project does not give the bytes read";
    return "";
}

}  // namespace

std::string checkProjectBytes(const std::string& bytes)
{
    element* table[MAX_LEVELS];
    LoadResult result = parseProject(bytes, table);
    bool badVersion = bytes.empty() || bytes[0] != 0;
    std::string failure;
    if ((result == LoadResult::WrongVersion) != badVersion)
        failure = "wrong-version verdict does not match the first byte";
    else if (result == LoadResult::CannotOpen)
        failure = "parsing bytes reported a file that cannot be opened";
    else if (result == LoadResult::Loaded)
        failure = checkLoaded(bytes, table);
    else
        for (element* e : table)
            if (e != nullptr) failure = "a refused file left records in the table";
    for (element* e : table) freeList(e);
    return failure;
}

}  // namespace qxl
