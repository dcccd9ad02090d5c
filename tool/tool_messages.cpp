// Messages and file reading shared by the subcommands.
#include "tool/tool_messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>


namespace qxl {

void reportError(const std::string& text)
{
    std::fprintf(stderr, "qxltool: error: %s\n", text.c_str());
}

void reportWarning(const std::string& text)
{
    std::fprintf(stderr, "qxltool: warning: %s\n", text.c_str());
}

bool readWholeFile(const std::string& path, std::string* data, std::string* error)
{
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot open " + path + (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        *error = "cannot read " + path;
        return false;
    }
    *data = buffer.str();
    return true;
}

}  // namespace qxl
