// Whole-file reads and writes for the tool's tests.
#include "tool/tests/support/file_contents.h"

#include <fstream>
#include <iterator>

namespace qxl {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
    return static_cast<bool>(out.flush());
}

}  // namespace qxl
