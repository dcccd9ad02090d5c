// Reading an exported source back in tests.
#include "tests/support/export_reader.h"

#include <sstream>

namespace qxl {

// Turns the bytes of an exported source into UTF-8 text, cuts one course out of it and splits that
// course into records with sized fields. The steps build on each other: courseBody's label
// patterns and parseRecords' line splitting both expect the bare "\n" line ends that decodeExport
// produces, so raw bytes have to be decoded first. No state is kept between calls.
std::string decodeExport(const std::string& bytes, bool* lineEndsOk)
{
    *lineEndsOk = true;
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i++) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        // The extra i++ uses up the LF of the pair, so it is not met again as a lone LF. A CR that
        // is the last byte fails the bounds test and is reported by the next branch.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            out += '\n';
            i++;
        } else if (c == '\r' || c == '\n') {
            *lineEndsOk = false;
            out += '\n';
        } else if (c >= 0x80) {
            // ISO 8859-1 codes equal their Unicode code points, so 0x80..0xFF need exactly two
            // UTF-8 bytes: 0xE5 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x25 = 0xA5.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string courseBody(const std::string& decoded, int n)
{
    std::string id = std::to_string(n);
    // The leading "\n" ties the label to the start of a line, and the colon keeps course 1 from
    // matching "Lev10:".
    std::string head = "\nLev" + id + ":\n.DB\t(ELev" + id + "-Lev" + id + "-1)/12\n";
    std::string tail = "\nELev" + id + ":\n";
    std::size_t from = decoded.find(head);
    if (from == std::string::npos) return "";
    from += head.size();
    std::size_t to = decoded.find(tail, from);
    if (to == std::string::npos) return "";
    // The "\n" before the end label belongs to the tail, so the body's last line comes without
    // one; getline in parseRecords accepts that.
    return decoded.substr(from, to - from);
}

std::string Record::values() const
{
    std::string s;
    for (const Field& f : fields) s += (s.empty() ? "" : " ") + f.value;
    return s;
}

std::string Record::sizes() const
{
    std::string s;
    for (const Field& f : fields) s += (s.empty() ? "" : " ") + std::to_string(f.size);
    return s;
}

int Record::bytes() const
{
    int n = 0;
    for (const Field& f : fields) n += f.size;
    return n;
}

namespace {

void addFields(Record* r, int size, const std::string& list)
{
    std::size_t at = 0;
    for (;;) {
        std::size_t comma = list.find(", ", at);
        // Only a comma followed by a blank separates values: "45, -1h" gives "45" and "-1h". The
        // last value is stored before the return, and an empty list still gives one empty field.
        r->fields.push_back({size, list.substr(at, comma == std::string::npos ? std::string::npos : comma - at)});
        if (comma == std::string::npos) return;
        at = comma + 2;
    }
}

}  // namespace

std::vector<Record> parseRecords(const std::string& body)
{
    std::vector<Record> records;
    std::istringstream in(body);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // A name needs at least one character, hence more than 3 in all. The length drops "; " and
        // the colon: "; wall:" has 7 characters, and substr(2, 4) is "wall".
        if (line.size() > 3 && line.compare(0, 2, "; ") == 0 && line.back() == ':') {
            records.push_back({line.substr(2, line.size() - 3), {}});
        } else if (!records.empty() && line.compare(0, 4, ".DB\t") == 0) {
            addFields(&records.back(), 1, line.substr(4));
        } else if (!records.empty() && line.compare(0, 4, ".DW\t") == 0) {
            addFields(&records.back(), 2, line.substr(4));
        } else {
            // Data ahead of the first comment line ends up here too. Size 0 keeps the stray line
            // out of bytes().
            records.push_back({"?", {{0, line}}});
        }
    }
    return records;
}

}  // namespace qxl
