// The cable and calculator the user chose for the link, kept in
// $XDG_CONFIG_HOME/qxledit/link (default ~/.config/qxledit/link) through the
// program's own-files module, so that the next send asks nothing.  A
// damaged file is ignored: the next send asks again.
#pragma once

#include <string>

#include "export/calculator_link.h"

namespace qxl {

struct LinkSettings {
    CableKind cable = CableKind::SilverLink;
    CalcKind calc = CalcKind::TI83Plus;
    int port = 0;  // 0: the cable's usual port
};

// The name of the settings file in the config directory.
constexpr const char* LINK_SETTINGS_FILE = "link";

// The file's text ("qxledit link 1", then "cable WORD", "calc WORD" and, for
// a port other than the usual one, "port N", one per line), and back.
// parseLinkSettings returns false, leaving *out untouched, for anything
// formatLinkSettings would not write.
std::string formatLinkSettings(const LinkSettings& settings);
bool parseLinkSettings(const std::string& text, LinkSettings* out);

// The settings kept in the directory `configDir` (absolute); false when the
// file is missing, damaged, or the directory cannot be used.
bool loadLinkSettings(const std::string& configDir, LinkSettings* out);
// Writes them there whole or not at all, making the directory (mode 0700)
// when it is missing.  False with the reason in *error (English) when they
// could not be kept; the editor uses them for this run all the same.
bool saveLinkSettings(const std::string& configDir, const LinkSettings& settings, std::string* error);

// The config directory of this process's environment (empty when there is
// none: then nothing is kept).
std::string linkSettingsDir();

}  // namespace qxl
