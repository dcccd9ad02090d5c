// The link settings file, read and written through a PrivateDir.
#include "editor/document/link_settings.h"

#include <sstream>

#include "toolkit/private_files.h"

namespace qxl {

namespace {

constexpr const char* HEADER = "qxledit link 1";
// A file larger than this is no settings file of ours.
constexpr std::size_t MAX_SETTINGS_BYTES = 256;
constexpr int MAX_PORT = 4;

}  // namespace

std::string formatLinkSettings(const LinkSettings& settings)
{
    std::string text = std::string(HEADER) + "\ncable " + cableWord(settings.cable) + "\ncalc " +
                       calcWord(settings.calc) + "\n";
    // Port 0 leaves the line out, so the default settings give three lines and port 2 adds a
    // fourth, "port 2".
    if (settings.port != 0) text += "port " + std::to_string(settings.port) + "\n";
    return text;
}

// Fills a local LinkSettings and copies it to *out only after the last check, so a failure halfway
// leaves the caller's settings alone.
bool parseLinkSettings(const std::string& text, LinkSettings* out)
{
    std::istringstream in(text);
    std::string header, cableKey, cable, calcKey, calc;
    if (!std::getline(in, header) || header != HEADER) return false;
    LinkSettings read;
    // Extraction with >> skips any run of spaces and line breaks, so two spaces after "cable" pass
    // here; the comparison with the formatted text at the end turns them down.
    if (!(in >> cableKey >> cable) || cableKey != "cable" || !cableOfWord(cable, &read.cable)) return false;
    if (!(in >> calcKey >> calc) || calcKey != "calc" || !calcOfWord(calc, &read.calc)) return false;
    std::string portKey;
    if (in >> portKey) {
        // A port line must hold 1 to 4: "port 0" fails here, since 0 is expressed by leaving the
        // line out.
        if (portKey != "port" || !(in >> read.port) || read.port < 1 || read.port > MAX_PORT) return false;
    }
    std::string rest;
    if (in >> rest) return false;
    // What formatLinkSettings writes, byte for byte.
    if (formatLinkSettings(read) != text) return false;
    *out = read;
    return true;
}

bool loadLinkSettings(const std::string& configDir, LinkSettings* out)
{
    if (configDir.empty()) return false;
    PrivateDir dir;
    if (!dir.open(configDir)) return false;
    std::string bytes;
    // Every status but Read gives the same false, so the caller cannot tell a missing file from an
    // unreadable one.
    if (dir.read(LINK_SETTINGS_FILE, MAX_SETTINGS_BYTES, &bytes) != ReadStatus::Read) return false;
    return parseLinkSettings(bytes, out);
}

bool saveLinkSettings(const std::string& configDir, const LinkSettings& settings, std::string* error)
{
    if (configDir.empty()) {
        *error = "no config directory";
        return false;
    }
    PrivateDir dir;
    if (!dir.open(configDir, error)) return false;
    dir.sweep();
    return dir.replace(LINK_SETTINGS_FILE, formatLinkSettings(settings), error);
}

std::string linkSettingsDir()
{
    return privateDirectoryPath(PrivatePlace::Config);
}

}  // namespace qxl
