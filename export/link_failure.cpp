// The link libraries' error numbers as faults.  libticables2 numbers its
// errors below 256, libticalcs2 from 256; the numbers are those of the
// libraries' error.h, which they do not install.
#include "export/link_failure.h"

#include "export/ti_libraries.h"

namespace qxl {

namespace {

enum : int {
    // libticables2
    CABLES_READ_ERROR = 3,
    CABLES_READ_TIMEOUT = 4,
    CABLES_WRITE_ERROR = 5,
    CABLES_WRITE_TIMEOUT = 6,
    CABLES_ROOT = 42,    // a port that needs root
    CABLES_TTDEV = 43,   // no access to /dev/ttySx
    CABLES_PPDEV = 44,   // no access to /dev/parportX
    CABLES_USBFS = 45,   // no access to the USB devices
    // libticalcs2
    CALCS_ABORT = 256,
    CALCS_NOT_READY = 257,
    CALCS_CHECKSUM = 258,
    CALCS_INVALID_PACKET = 266,  // 259..266: a packet that is not what the protocol says
    CALCS_VAR_REJECTED = 263,
    CALCS_NO_CABLE = 268,
    CALCS_OUT_OF_MEMORY = 273,
    CALCS_MISSING_VAR = 278,
    CALCS_VAR_VERSION = 285,
    // The calculator's own status codes, passed on: USB (300..349) and
    // D-BUS (350..399) protocols.
    CALCS_USB_ARCHIVE = 302,
    CALCS_USB_OUT_OF_MEMORY = 305,
    CALCS_USB_LOCKED = 309,
    CALCS_USB_BUSY = 319,
    CALCS_DBUS_LOCKED = 353,
};

bool isGarbledOrSilent(int code)
{
    return code == CABLES_READ_ERROR || code == CABLES_READ_TIMEOUT || code == CABLES_WRITE_ERROR ||
           code == CABLES_WRITE_TIMEOUT || (code >= CALCS_NOT_READY && code <= CALCS_INVALID_PACKET &&
                                            code != CALCS_VAR_REJECTED);
}

}  // namespace

LinkFailure classifyLinkError(int code, LinkPhase phase, bool cancelled)
{
    if (code == 0) return LinkFailure::None;
    if (cancelled) return LinkFailure::Cancelled;
    switch (code) {
    case CABLES_ROOT:
    case CABLES_TTDEV:
    case CABLES_PPDEV:
    case CABLES_USBFS:
        return LinkFailure::Permission;
    case CALCS_OUT_OF_MEMORY:
    case CALCS_USB_OUT_OF_MEMORY:
        return LinkFailure::OutOfMemory;
    case CALCS_VAR_REJECTED:
    case CALCS_VAR_VERSION:
    case CALCS_USB_ARCHIVE:
    case CALCS_USB_LOCKED:
    case CALCS_DBUS_LOCKED:
        return LinkFailure::Refused;
    // Not asked for by us: the calculator said "exit" to the variable.
    case CALCS_ABORT:
        return LinkFailure::Refused;
    case CALCS_MISSING_VAR:
        return LinkFailure::Missing;
    case CALCS_NO_CABLE:
        return LinkFailure::NoCable;
    case CALCS_USB_BUSY:
        return LinkFailure::NoAnswer;
    default:
        break;
    }
    // Whatever else fails while the cable is opened means it is not there.
    if (phase == LinkPhase::Opening) return LinkFailure::NoCable;
    if (isGarbledOrSilent(code)) return phase == LinkPhase::Transferring ? LinkFailure::BrokenOff : LinkFailure::NoAnswer;
    return LinkFailure::Failed;
}

std::string linkLibraryText(int code)
{
    if (code == 0) return "";
    char* message = nullptr;
    std::string text;
    if (code < CALCS_ABORT) {
        if (ticables_error_get(code, &message) != 0 || !message) return "";
        text = message;
        ticables_error_free(message);
    } else {
        if (ticalcs_error_get(code, &message) != 0 || !message) return "";
        text = message;
        ticalcs_error_free(message);
    }
    // "Msg: ...\nCause: ..." on one line.
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    std::string tidy;
    for (char c : text)
        if (!(c == ' ' && !tidy.empty() && tidy.back() == ' ')) tidy += c;
    while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    return tidy;
}

std::string describeLinkError(const LinkError& error)
{
    static const char* const SENTENCES[] = {
        "no error",
        "no link cable found: check that the cable is plugged in and that the right cable is chosen (--cable)",
        "the calculator does not answer: check that it is on, at the home screen and firmly in the cable",
        "the transfer broke off (was the cable pulled?); the calculator may hold a partial QXLEVEL",
        "the calculator does not have enough free memory for QXLEVEL",
        "the calculator refused the variable",
        "permission denied on the cable's device: for a USB cable the udev rule 69-libticables2-8.rules "
        "(package libticables2-8) gives the user at the screen access, otherwise join a group that owns the "
        "device such as plugdev; for a serial cable join the group dialout",
        "the calculator holds no QXLEVEL",
        "the transfer was cancelled",
        "the link failed",
    };
    static_assert(sizeof SENTENCES / sizeof SENTENCES[0] == LINK_FAILURE_COUNT, "one sentence per fault");
    std::string text = SENTENCES[static_cast<int>(error.failure)];
    if (!error.libraryText.empty()) text += " (" + error.libraryText + ")";
    return text;
}

}  // namespace qxl
