// libFuzzer target for the project-file reader: every byte string is either
// loaded or refused, without a crash, a leak or undefined behaviour, and what
// is loaded writes back to the same bytes, links aside.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/project_file_property.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string failure = checkProjectBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!failure.empty()) {
        std::fprintf(stderr, "project file property failed: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
