// The gettext domain of the screen texts: the name of every catalog file
// (LOCALEDIR/XX/LC_MESSAGES/qxledit.mo), for the translation and for the
// system's catalogs alike.
#pragma once

namespace qxl {

inline constexpr const char* TEXT_DOMAIN = "qxledit";

}  // namespace qxl
