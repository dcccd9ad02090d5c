// Reading a .mo file: a header of 32-bit words, two tables of (length,
// offset) pairs, and the NUL-terminated strings they point at.
#include "editor/text/mo_catalog.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace qxl {

namespace {

constexpr std::uint32_t MO_MAGIC = 0x950412de;
constexpr std::size_t HEADER_WORDS = 5;  // magic, revision, count, originals, translations

class MoReader {
public:
    explicit MoReader(const std::string& bytes) : bytes_(bytes) {}

    bool readMagic()
    {
        std::uint32_t magic = 0;
        if (!word(0, &magic)) return false;
        if (magic == MO_MAGIC) return true;
        swapped_ = true;
        return swap(magic) == MO_MAGIC;
    }

    // The 32-bit word at byte `at`; false when it lies outside the bytes.
    bool word(std::uint64_t at, std::uint32_t* value) const
    {
        if (at > bytes_.size() || bytes_.size() - at < 4) return false;
        std::uint32_t v = 0;
        std::memcpy(&v, bytes_.data() + static_cast<std::size_t>(at), 4);
        *value = swapped_ ? swap(v) : v;
        return true;
    }

    // Entry `index` of the table at `table`: its whole string (a plural
    // entry holds its forms one after another, each ended by a NUL but the
    // last).
    bool string(std::uint32_t table, std::uint32_t index, std::string* text) const
    {
        std::uint32_t length = 0, offset = 0;
        // 64 bits: in WebAssembly a size_t would wrap round.
        std::uint64_t entry = table + 8 * static_cast<std::uint64_t>(index);
        if (!word(entry, &length) || !word(entry + 4, &offset)) return false;
        if (offset > bytes_.size() || bytes_.size() - offset <= length) return false;
        if (bytes_[offset + length] != '\0') return false;
        text->assign(bytes_.data() + offset, length);
        return true;
    }

private:
    static std::uint32_t swap(std::uint32_t v)
    {
        return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
    }

    const std::string& bytes_;
    bool swapped_ = false;
};

// The parts of `text` between its NULs (one part when it has none).
std::vector<std::string> splitAtNul(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t nul = text.find('\0', start);
        parts.push_back(text.substr(start, nul == std::string::npos ? std::string::npos : nul - start));
        if (nul == std::string::npos) return parts;
        start = nul + 1;
    }
}

bool fail(std::string* error, const char* why)
{
    if (error != nullptr) *error = why;
    return false;
}

}  // namespace

bool MoCatalog::load(const std::string& bytes, std::string* error)
{
    MoReader mo(bytes);
    if (!mo.readMagic()) return fail(error, "not a .mo catalog (wrong magic number)");
    std::uint32_t header[HEADER_WORDS] = {};
    for (std::size_t i = 1; i < HEADER_WORDS; i++)
        if (!mo.word(4 * i, &header[i])) return fail(error, "the catalog's header is cut short");
    const std::uint32_t count = header[2], originals = header[3], translations = header[4];
    std::unordered_map<std::string, std::string> texts;
    std::unordered_map<std::string, std::vector<std::string>> plurals;
    PluralRule rule;
    for (std::uint32_t i = 0; i < count; i++) {
        std::string id, text;
        if (!mo.string(originals, i, &id) || !mo.string(translations, i, &text))
            return fail(error, "a string of the catalog lies outside the file");
        if (id.empty()) {
            rule = PluralRule::fromHeader(text);
            continue;
        }
        std::vector<std::string> forms = splitAtNul(text);
        const std::string singular = splitAtNul(id).front();
        if (!forms.front().empty()) texts[singular] = forms.front();
        if (id.size() != singular.size() && !forms.back().empty()) plurals[singular] = std::move(forms);
    }
    texts_ = std::move(texts);
    plurals_ = std::move(plurals);
    rule_ = rule;
    return true;
}

const char* MoCatalog::find(const char* msgid) const
{
    auto it = texts_.find(msgid);
    return it == texts_.end() ? nullptr : it->second.c_str();
}

const char* MoCatalog::findPlural(const char* singular, unsigned long n) const
{
    auto it = plurals_.find(singular);
    if (it == plurals_.end()) return nullptr;
    const unsigned long form = rule_.formFor(n);
    if (form >= it->second.size() || it->second[form].empty()) return nullptr;
    return it->second[form].c_str();
}

}  // namespace qxl
