// Just enough of a TI-83 Plus around the z80ex emulator to run an assembly
// program started with Asm(: user memory, the variable table, Ans, and the
// few system calls the exported program makes, stubbed at their public
// addresses.  Anything else the program does outside its own memory stops
// the run with a reason.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qxl {

// Where the calculator loads an assembly program: its two token bytes
// (t2ByteTok, tAsmCmp) at 9D93h, the code from 9D95h on.
constexpr std::uint16_t PROGRAM_ORIGIN = 0x9D93;
constexpr std::uint16_t PROGRAM_START = 0x9D95;

// The system calls, as the program's B_CALL names them: RST 28h followed by
// the call's address.
constexpr std::uint16_t BCALL_CHKFINDSYM = 0x42F1;
constexpr std::uint16_t BCALL_DELVARARC = 0x4FC6;
constexpr std::uint16_t BCALL_ANSNAME = 0x4B52;
constexpr std::uint16_t BCALL_CREATEAPPVAR = 0x4E6A;
// RST 10h looks up the variable named in OP1; RST 20h copies 9 bytes from
// (HL) to OP1.
constexpr std::uint16_t RST_FINDSYM = 0x10;
constexpr std::uint16_t RST_MOV9TOOP1 = 0x20;
constexpr std::uint16_t RST_BCALL = 0x28;
constexpr std::uint16_t OP1 = 0x8478;

constexpr std::uint8_t APPVAR_OBJ = 0x15;

struct CalculatorVariable {
    std::uint16_t address;        // of its data (for an AppVar, its length word)
    std::vector<std::uint8_t> data;  // as it stands in memory after the run
};

struct CalculatorRun {
    bool returned = false;   // the program came back to the Asm( command
    std::string failure;     // why the run stopped otherwise
    std::map<std::string, CalculatorVariable> appVars;  // AppVars after the run, by name
    int deletions = 0;       // variables deleted with _DelVarArc
    std::vector<std::uint16_t> calls;  // every system call and RST made, in order
};

// Runs `image` (the program's bytes from 9D93h on, token bytes first) with
// Ans = `ans` (0 or a small positive whole number) and, when `existing` is
// not empty, an AppVar QXLEVEL that already holds those bytes.
CalculatorRun runOnCalculator(const std::vector<std::uint8_t>& image, int ans,
                              const std::vector<std::uint8_t>& existing);

}  // namespace qxl
