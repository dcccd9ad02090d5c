// libFuzzer target for the recovery record: every byte string is either
// refused or decoded, without a crash, a leak or undefined behaviour; what is
// decoded encodes back to exactly the same bytes (the format has one
// encoding per record), and a refused string leaves the record untouched.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/recovery_record.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "recovery record property failed: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    RecoveryRecord record;
    record.projectName = "UNTOUCHED";
    if (!decodeRecovery(bytes, &record)) {
        if (record.projectName != "UNTOUCHED" || record.writtenAt != 0) fail("a refused file changed the record");
        return 0;
    }
    if (encodeRecovery(record) != bytes) fail("decoded, it does not encode back to the same bytes");
    return 0;
}
