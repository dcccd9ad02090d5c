// Table-driven CRC-32, reflected, polynomial 0xEDB88320.
#include "model/crc32.h"

#include <array>

namespace qxl {

namespace {

std::array<std::uint32_t, 256> makeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); n++) {
        std::uint32_t c = n;
        // One step per bit, lowest first. For n = 128 seven shifts leave 1, and the eighth drops
        // that bit and gives 0xEDB88320.
        for (int bit = 0; bit < 8; bit++) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

std::uint32_t crc32(const std::string& bytes)
{
    static const std::array<std::uint32_t, 256> table = makeTable();
    // Starting from all ones makes leading zero bytes change the result; from 0 they would leave
    // it at 0.
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace qxl
