// libFuzzer target for the project-file reader: every byte string is either
// loaded or refused, without a crash, a leak or undefined behaviour, and what
// is loaded writes back to the same bytes, links aside.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_input.h"
#include "tests/support/project_file_property.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string failure = checkProjectBytes(fuzzInputBytes(data, size));
    if (!failure.empty()) propertyFailed("project file", failure);
    return 0;
}
