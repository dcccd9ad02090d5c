// Key scripts for the headless backend (pushKeys): one byte per key, and a 0
// byte and the scan code for an extended key.
#pragma once

#include <string>

namespace qxl {

inline const std::string K_UP("\0H", 2);
inline const std::string K_DOWN("\0P", 2);
inline const std::string K_LEFT("\0K", 2);
inline const std::string K_RIGHT("\0M", 2);
inline const std::string K_ENTER("\r");
inline const std::string K_ESC("\x1b");
inline const std::string K_BACKSPACE("\b");
inline const std::string K_SPACE(" ");
inline const std::string K_F1("\0;", 2);
inline const std::string K_PAGE_UP("\0I", 2);
inline const std::string K_PAGE_DOWN("\0Q", 2);
inline const std::string K_F2("\0<", 2);
inline const std::string K_F3("\0=", 2);
inline const std::string K_DELETE("\0S", 2);
// Modifier prefixes (headless.h): the next key comes with Shift or Ctrl.
inline const std::string K_SHIFT("\x0e");
inline const std::string K_CTRL("\x11");

// `key` repeated n times.
inline std::string times(int n, const std::string& key)
{
    std::string s;
    for (int i = 0; i < n; i++) s += key;
    return s;
}

}  // namespace qxl
