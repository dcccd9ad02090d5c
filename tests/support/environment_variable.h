// Setting an environment variable in a test, on POSIX (setenv) and on
// Windows (_putenv_s, which mingw has instead).
#pragma once

#include <cstdlib>
#include <string>

namespace qxl {

inline void setEnvironmentVariable(const char* name, const std::string& value)
{
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

}  // namespace qxl
