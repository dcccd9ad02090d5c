// libFuzzer target for the recovery record: every byte string is either
// refused or decoded, without a crash, a leak or undefined behaviour; what is
// decoded encodes back to exactly the same bytes (the format has one
// encoding per record), and a refused string leaves the record untouched.
#include <cstdint>
#include <string>

#include "model/recovery_record.h"
#include "tests/fuzz/fuzz_input.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzzInputBytes(data, size);
    RecoveryRecord record;
    record.projectName = "UNTOUCHED";
    if (!decodeRecovery(bytes, &record)) {
        if (record.projectName != "UNTOUCHED" || record.writtenAt != 0)
            propertyFailed("recovery record", "a refused file changed the record");
        return 0;
    }
    if (encodeRecovery(record) != bytes)
        propertyFailed("recovery record", "decoded, it does not encode back to the same bytes");
    return 0;
}
