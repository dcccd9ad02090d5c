// The link cable to a TI-83 Plus or TI-84 Plus, through Debian's TI link
// libraries (libticables2 for the cable, libticalcs2 for the calculator's
// protocol): asking for the free memory and the variables, sending a
// variable and taking one back, with progress and cancelling.  Everything
// the editor and qxltool do with a calculator goes through this one small
// interface; the libraries' types stay inside calculator_link.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/link_failure.h"

namespace qxl {

// The cables the program offers.  TiEmu is libticables2's virtual cable
// between two programs on one machine (an emulator, or the tests' stand-in).
enum class CableKind { SilverLink, DirectLink, GrayLink, TiEmu };
constexpr int CABLE_KIND_COUNT = static_cast<int>(CableKind::TiEmu) + 1;
enum class CalcKind { TI83Plus, TI84Plus };
constexpr int CALC_KIND_COUNT = static_cast<int>(CalcKind::TI84Plus) + 1;

// Which cable on which port to which calculator.  Port 0 is the cable's
// usual one: 1, and for TiEmu 2 (the emulator holds 1).
struct LinkTarget {
    CableKind cable = CableKind::SilverLink;
    CalcKind calc = CalcKind::TI83Plus;
    int port = 0;
};

// The command-line word for each kind ("silverlink", "directlink",
// "graylink", "tiemu"; "ti83p", "ti84p"), and back; false for an unknown word.
const char* cableWord(CableKind kind);
const char* calcWord(CalcKind kind);
bool cableOfWord(const std::string& word, CableKind* kind);
bool calcOfWord(const std::string& word, CalcKind* kind);

// The TI-83 Plus type code of an AppVar.
constexpr std::uint8_t VARIABLE_TYPE_APPVAR = 0x15;

// A variable as the calculator keeps it.
struct CalcVariable {
    std::string name;                // up to 8 characters
    std::uint8_t type = VARIABLE_TYPE_APPVAR;
    bool archived = false;           // in the archive (Flash), not in RAM
    std::vector<std::uint8_t> data;  // for an AppVar: its length word, then its bytes
};

// Watching a transfer: `progress` gets the bytes moved so far of the total
// (called from inside the library, at least for every block of a packet);
// `cancelled` is asked as often and ends the transfer when it returns true.
// Either may be empty.
struct LinkWatch {
    std::function<void(std::size_t done, std::size_t total)> progress;
    std::function<bool()> cancelled;
};

// The USB cables plugged in that the program knows, in the libraries' order.
std::vector<CableKind> pluggedUsbCables();

// One open connection to a calculator.  Not copyable; closing happens in the
// destructor as well.
class CalculatorLink {
public:
    CalculatorLink();
    ~CalculatorLink();
    CalculatorLink(const CalculatorLink&) = delete;
    CalculatorLink& operator=(const CalculatorLink&) = delete;

    // Opens the cable and attaches the calculator; `timeoutTenths` is how long
    // each read waits for the calculator, in tenths of a second (the library
    // waits busily).  Returns false with NoCable or Permission in *error.
    bool open(const LinkTarget& target, unsigned timeoutTenths, LinkError* error);

    // Asks whether the calculator is ready, then for its free RAM in bytes;
    // `watch` can cancel it.  False with the fault in *error (NoAnswer when
    // it does not answer).
    bool freeRam(std::uint32_t* bytes, const LinkWatch& watch, LinkError* error);

    // Whether the calculator holds the variable `name` of `type`, and its size
    // (*size, the data's length as in CalcVariable::data).
    bool findVariable(const std::string& name, std::uint8_t type, bool* present, std::size_t* size,
                      const LinkWatch& watch, LinkError* error);

    // Sends `variable`; an existing one of the same name is replaced.  False
    // with the fault in *error; BrokenOff once the data had begun to go out.
    bool send(const CalcVariable& variable, const LinkWatch& watch, LinkError* error);

    // Asks for the variable `name` of `type` and puts it in *variable;
    // `expectedSize` (from findVariable) scales the progress.  Missing when
    // the calculator has no such variable.
    bool receive(const std::string& name, std::uint8_t type, std::size_t expectedSize, CalcVariable* variable,
                 const LinkWatch& watch, LinkError* error);

    // Detaches and closes the cable; harmless when it is not open.
    void close();

    struct State;  // the libraries' handles and the running transfer's count

private:
    std::unique_ptr<State> state_;
};

}  // namespace qxl
