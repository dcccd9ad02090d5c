// Why a transfer over the link cable failed, told from the link libraries'
// error numbers in this one place, so that the editor and qxltool say the
// same thing for the same fault and both append the library's own words.
#pragma once

#include <string>

namespace qxl {

// The faults a user can act on, one sentence each.
enum class LinkFailure {
    None,
    NoCable,       // no cable of the chosen kind is plugged in (or it cannot be opened)
    NoAnswer,      // the cable is there, the calculator does not answer (off, not at the home screen)
    BrokenOff,     // the transfer stopped halfway (cable pulled): a partial variable may be left
    OutOfMemory,   // the calculator has no room for the variable
    Refused,       // the calculator refused the variable
    Permission,    // the user may not open the USB or serial device
    Missing,       // the calculator holds no variable of that name (receive)
    Cancelled,     // the user cancelled (Esc, Ctrl+C)
    Failed,        // anything else the libraries report
};
constexpr int LINK_FAILURE_COUNT = static_cast<int>(LinkFailure::Failed) + 1;

// A failed step: the fault, the library's error number (0 when the fault was
// found by this program, as a refusal before any byte) and the library's own
// text for that number ("" when there is none).
struct LinkError {
    LinkFailure failure = LinkFailure::None;
    int code = 0;
    std::string libraryText;
};

// The phase of a transfer an error number came from: an error while data
// went out means the transfer broke off, the same number before any data
// means nobody answered.
enum class LinkPhase { Opening, Talking, Transferring };

// The fault an error number of libticables2 or libticalcs2 stands for in
// `phase`; `cancelled` says the program itself stopped the transfer (the
// library then reports an abort or a time-out).  The one place where the
// libraries' numbers are interpreted.
LinkFailure classifyLinkError(int code, LinkPhase phase, bool cancelled);

// The library's text for `code` on one line ("" for 0 or an unknown code).
std::string linkLibraryText(int code);

// The English sentence for `error` (qxltool's), with the library's text in
// parentheses after it when there is one.
std::string describeLinkError(const LinkError& error);

}  // namespace qxl
