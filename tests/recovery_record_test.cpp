// The recovery file's bytes: what goes in comes out, and any damage is
// refused whole.
#include <gtest/gtest.h>

#include <string>

#include "model/crc32.h"
#include "model/recovery_record.h"

namespace {

using qxl::RecoveryRecord;

RecoveryRecord sample()
{
    RecoveryRecord r;
    r.writtenAt = 1798112096;
    r.projectName = "DEMO.QXL";
    r.workingDirectory = "/home/anna/golf banor";
    // A project's bytes hold zeros and bytes above 0x7F.
    r.projectBytes = std::string("\0\0\0\x1a\0\x12\0\xff\xfe", 9) + std::string(40, '\0');
    return r;
}

bool same(const RecoveryRecord& a, const RecoveryRecord& b)
{
    return a.writtenAt == b.writtenAt && a.projectName == b.projectName &&
           a.workingDirectory == b.workingDirectory && a.projectBytes == b.projectBytes;
}

TEST(Crc32Test, KnownValues)
{
    EXPECT_EQ(qxl::crc32(""), 0u);
    EXPECT_EQ(qxl::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(qxl::crc32(std::string(32, '\0')), 0x190A55ADu);
}

TEST(RecoveryRecordTest, WhatIsEncodedDecodesTheSame)
{
    RecoveryRecord unnamed;  // before the first save: no name, empty fields
    unnamed.writtenAt = -1;  // a clock before 1970 still round-trips
    unnamed.projectBytes = std::string(1, '\0');
    for (const RecoveryRecord& r : {sample(), unnamed}) {
        RecoveryRecord back;
        ASSERT_TRUE(qxl::decodeRecovery(qxl::encodeRecovery(r), &back));
        EXPECT_TRUE(same(back, r));
    }
}

// Every cut, every changed byte and anything appended is refused, and the
// output is left alone.
TEST(RecoveryRecordTest, EveryDamageIsRefused)
{
    const std::string good = qxl::encodeRecovery(sample());
    RecoveryRecord untouched;
    untouched.projectName = "KEEP";
    for (std::size_t n = 0; n < good.size(); n++) {
        RecoveryRecord out = untouched;
        EXPECT_FALSE(qxl::decodeRecovery(good.substr(0, n), &out)) << "cut to " << n;
        EXPECT_EQ(out.projectName, "KEEP");
    }
    for (std::size_t i = 0; i < good.size(); i++) {
        for (unsigned char flip : {0x01, 0x80}) {
            std::string bad = good;
            bad[i] = static_cast<char>(bad[i] ^ flip);
            RecoveryRecord out = untouched;
            EXPECT_FALSE(qxl::decodeRecovery(bad, &out)) << "byte " << i << " ^ " << int(flip);
            EXPECT_EQ(out.projectName, "KEEP");
        }
    }
    RecoveryRecord out;
    EXPECT_FALSE(qxl::decodeRecovery(good + '\0', &out));
    EXPECT_FALSE(qxl::decodeRecovery("not a recovery file at all", &out));
}

// A length that claims more than the file holds (up to 4 GiB) is refused
// without reading past the end.
TEST(RecoveryRecordTest, HugeLengthsAreRefused)
{
    std::string bytes = qxl::encodeRecovery(sample());
    const std::size_t nameLength = 11 + 8;  // after the magic, version and time
    bytes[nameLength] = bytes[nameLength + 1] = bytes[nameLength + 2] = bytes[nameLength + 3] = '\xff';
    RecoveryRecord out;
    EXPECT_FALSE(qxl::decodeRecovery(bytes, &out));
}

}  // namespace
