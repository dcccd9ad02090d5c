// Encoding and strict decoding of recovery files.
#include "model/recovery_record.h"

#include <cstring>

#include "model/crc32.h"

namespace qxl {

namespace {

// Turns a recovery record into one byte string and back. Encoding appends the fields in a fixed
// order and ends with a checksum over the bytes before it. Decoding checks magic and version, then
// has a Reader walk the rest in that same order, so both sides must change together. The fields
// gather in a local record that reaches the caller only after the last check.
constexpr char MAGIC[] = "QXLRECOVER";
constexpr std::size_t MAGIC_SIZE = sizeof MAGIC - 1;
constexpr unsigned char FORMAT_VERSION = 1;

void putUnsigned(std::string* out, std::uint64_t value, int bytes)
{
    // Lowest byte first: 258 in 4 bytes becomes 02 01 00 00.
    for (int i = 0; i < bytes; i++) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

void putField(std::string* out, const std::string& field)
{
    putUnsigned(out, field.size(), 4);
    *out += field;
}

// Reads forward through the bytes; every read checks what is left, so a
// length that points past the end fails instead of reading beyond it.
class Reader {
public:
    // The bytes must already hold the 11 of magic and version, which decodeRecovery checks first;
    // with fewer, size() - pos_ would wrap around to a huge number.
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}

    bool unsignedValue(int size, std::uint64_t* value)
    {
        if (bytes_.size() - pos_ < static_cast<std::size_t>(size)) return false;
        *value = 0;
        // The cast through unsigned char keeps a byte such as 0x80 from being sign-extended into
        // the higher bits where char is signed.
        for (int i = 0; i < size; i++)
            *value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        pos_ += static_cast<std::size_t>(size);
        return true;
    }

    bool field(std::string* out)
    {
        std::uint64_t size = 0;
        if (!unsignedValue(4, &size) || bytes_.size() - pos_ < size) return false;
        out->assign(bytes_, pos_, static_cast<std::size_t>(size));
        pos_ += static_cast<std::size_t>(size);
        return true;
    }

    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    const std::string& bytes_;
    std::size_t pos_ = MAGIC_SIZE + 1;  // after the magic and the version
};

}  // namespace

std::string encodeRecovery(const RecoveryRecord& record)
{
    std::string out(MAGIC, MAGIC_SIZE);
    out.push_back(static_cast<char>(FORMAT_VERSION));
    putUnsigned(&out, static_cast<std::uint64_t>(record.writtenAt), 8);
    putField(&out, record.projectName);
    putField(&out, record.workingDirectory);
    putField(&out, record.projectBytes);
    // The checksum is computed before putUnsigned appends anything, so it does not cover itself.
    putUnsigned(&out, crc32(out), 4);
    return out;
}

bool decodeRecovery(const std::string& bytes, RecoveryRecord* out)
{
    if (bytes.size() < MAGIC_SIZE + 1 || std::memcmp(bytes.data(), MAGIC, MAGIC_SIZE) != 0) return false;
    if (static_cast<unsigned char>(bytes[MAGIC_SIZE]) != FORMAT_VERSION) return false;
    Reader reader(bytes);
    RecoveryRecord record;
    std::uint64_t time = 0;
    if (!reader.unsignedValue(8, &time)) return false;
    record.writtenAt = static_cast<std::int64_t>(time);
    if (!reader.field(&record.projectName) || !reader.field(&record.workingDirectory) ||
        !reader.field(&record.projectBytes))
        return false;
    // Taken before the checksum is read, so the range checked below leaves out its 4 bytes.
    std::size_t sealed = reader.position();
    std::uint64_t checksum = 0;
    if (!reader.unsignedValue(4, &checksum) || !reader.atEnd()) return false;
    if (checksum != crc32(bytes.substr(0, sealed))) return false;
    *out = std::move(record);
    return true;
}

}  // namespace qxl
