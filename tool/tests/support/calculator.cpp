// The emulated calculator: 64 KB of memory with the ROM half read-only,
// traps at the restart vectors the program uses, and a variable table of
// AppVars kept beside the memory.
#include "tool/tests/support/calculator.h"

#include <z80ex/z80ex.h>

#include <array>
#include <cstdio>

namespace qxl {

namespace {

// Steps a program image on a z80ex processor whose memory and port callbacks share one Machine.
// runOnCalculator lays out memory, puts a return address on the stack and loops; before each
// instruction, trap looks at the program counter and carries out a system call in C++ instead of
// letting the processor execute ROM bytes. The handlers pass results back through registers, OP1
// and the variable table. The first call to fail ends the loop at its next check. AppVars live in
// emulated memory during the run and are copied into the result afterwards.
constexpr std::uint16_t RAM_START = 0x8000;
// The program returns here: a ROM address no instruction of it can reach.
constexpr std::uint16_t RETURN_TO_OS = 0x7FF0;
constexpr std::uint16_t STACK_TOP = 0xFFF0;
// The program and its variables must end at or below STACK_TOP - STACK_ROOM = FEF0h, so that the
// stack can grow down 256 bytes before it meets them.
constexpr std::uint16_t STACK_ROOM = 0x0100;
// Ans is a real number of 9 bytes: sign, exponent, seven BCD mantissa bytes.
constexpr std::uint16_t ANS_ADDRESS = 0x8500;
constexpr std::uint8_t ANS_NAME[] = {0x00, 0x72, 0x00};  // RealObj, tAns
constexpr std::size_t OP_SIZE = 11;
constexpr std::size_t NAME_SIZE = 9;  // type byte and up to 8 letters
constexpr long MAX_STEPS = 20'000'000;
constexpr std::uint8_t UNWRITTEN = 0xA5;  // fills a new AppVar before the program copies into it
constexpr std::uint8_t CARRY = 0x01;

std::string hex(unsigned v)
{
    char b[8];
    std::snprintf(b, sizeof b, "%04X", v & 0xFFFF);
    return b;
}

struct Machine {
    std::array<std::uint8_t, 0x10000> mem{};
    Z80EX_CONTEXT* cpu = nullptr;
    std::uint16_t freeStart = 0;  // next free byte for a new variable
    std::map<std::string, std::uint16_t> vat;  // AppVar name -> fake table entry
    CalculatorRun run;

    std::uint16_t reg(Z80_REG_T r) { return z80ex_get_reg(cpu, r); }
    void setReg(Z80_REG_T r, unsigned v) { z80ex_set_reg(cpu, r, static_cast<Z80EX_WORD>(v)); }
    // Low byte first, as the Z80 stores words; the address wraps from FFFFh to 0000h.
    std::uint16_t peek16(unsigned a) { return static_cast<std::uint16_t>(mem[a & 0xFFFF] | mem[(a + 1) & 0xFFFF] << 8); }

    void fail(const std::string& why)
    {
        // Keeps the first reason, since later ones may only follow from it.
        if (run.failure.empty()) run.failure = why;
    }

    void setCarry(bool on)
    {
        unsigned af = reg(regAF);
        setReg(regAF, on ? af | CARRY : af & ~static_cast<unsigned>(CARRY));
    }

    // Returns from a trapped call: pops the return address, and skips the
    // call's address word after a B_CALL.
    void returnFromCall(unsigned skip)
    {
        // The RST has already pushed the address after its one-byte opcode. For a B_CALL at 9E00h
        // that is 9E01h, where the address word lies, so a skip of 2 goes on at 9E03h.
        unsigned sp = reg(regSP);
        setReg(regPC, peek16(sp) + skip);
        setReg(regSP, sp + 2);
    }

    // The AppVar named in OP1 ("" when OP1 names something else).
    std::string appVarInOp1()
    {
        // Only the low five bits of the first byte hold the type. The name ends at a zero byte or
        // after 8 letters.
        if ((mem[OP1] & 0x1F) != APPVAR_OBJ) return "";
        std::string name;
        for (std::size_t i = 1; i < NAME_SIZE && mem[OP1 + i] != 0; i++) name += static_cast<char>(mem[OP1 + i]);
        return name;
    }

    bool ansInOp1()
    {
        for (std::size_t i = 0; i < sizeof ANS_NAME; i++)
            if ((mem[OP1 + i] & (i == 0 ? 0x1F : 0xFF)) != ANS_NAME[i]) return false;
        return true;
    }

    std::uint16_t tableEntry(const std::string& name)
    {
        // An entry is just a number that identifies the variable; nothing is stored at that
        // address. The first name gets FE00h, the second FDF0h. Names stay in the map after a
        // deletion, so its size keeps growing and no two names share an entry.
        auto it = vat.find(name);
        if (it != vat.end()) return it->second;
        auto entry = static_cast<std::uint16_t>(0xFE00 - 16 * vat.size());
        vat[name] = entry;
        return entry;
    }

    bool createAppVar(const std::string& name, std::size_t size, std::uint16_t* address)
    {
        // Checked before anything is written, so a refused variable leaves memory and table
        // untouched. The 2 is for the length word.
        std::size_t end = freeStart + 2 + size;
        if (end > STACK_TOP - STACK_ROOM) {
            fail("no room for an AppVar of " + std::to_string(size) + " bytes");
            return false;
        }
        *address = freeStart;
        mem[freeStart] = static_cast<std::uint8_t>(size & 0xFF);
        mem[freeStart + 1u] = static_cast<std::uint8_t>(size >> 8);
        for (std::size_t a = freeStart + 2u; a < end; a++) mem[a] = UNWRITTEN;
        run.appVars[name] = {*address, {}};
        tableEntry(name);
        // Rounds up to a multiple of 16: 100 bytes at A000h end at A066h, and the next variable
        // starts at A070h. The mark only moves up, so the space of a deleted variable is not used
        // again.
        freeStart = static_cast<std::uint16_t>((end + 15) & ~std::size_t{15});
        return true;
    }

    void chkFindSym()
    {
        std::string name = appVarInOp1();
        auto it = run.appVars.find(name);
        // Carry set tells the program that there is no such variable; DE and HL then keep their
        // old values.
        if (name.empty() || it == run.appVars.end()) {
            setCarry(true);
            return;
        }
        setCarry(false);
        setReg(regDE, it->second.address);
        setReg(regHL, tableEntry(name));
        setReg(regBC, reg(regBC) & 0x00FF);  // B = 0: in RAM, not archived
    }

    void delVarArc()
    {
        std::uint16_t entry = reg(regHL);
        for (auto& [name, e] : vat) {
            // A deleted name still has its entry, so the variable must also exist. Deleting twice
            // with the same HL therefore ends in the failure below.
            if (e != entry || run.appVars.count(name) == 0) continue;
            run.appVars.erase(name);
            run.deletions++;
            return;
        }
        fail("_DelVarArc with HL = " + hex(entry) + ", which is no variable's table entry");
    }

    void bcall()
    {
        // The top of the stack points at the word after the RST, and that word is the call's
        // address. It has to be read before returnFromCall pops the stack.
        std::uint16_t address = peek16(peek16(reg(regSP)));
        run.calls.push_back(address);
        returnFromCall(2);
        switch (address) {
        case BCALL_CHKFINDSYM:
            chkFindSym();
            break;
        case BCALL_DELVARARC:
            delVarArc();
            break;
        case BCALL_ANSNAME:
            for (std::size_t i = 0; i < OP_SIZE; i++) mem[OP1 + i] = i < sizeof ANS_NAME ? ANS_NAME[i] : 0;
            break;
        case BCALL_CREATEAPPVAR: {
            std::string name = appVarInOp1();
            if (name.empty()) return fail("_CreateAppvar without an AppVar name in OP1");
            if (run.appVars.count(name) != 0) return fail("_CreateAppvar of " + name + ", which exists");
            // Hides the call's address for the rest of this case: DE gets the new variable's
            // address, that of its length word.
            std::uint16_t address = 0;
            if (!createAppVar(name, reg(regHL), &address)) return;
            setReg(regDE, address);
            setReg(regHL, tableEntry(name));
            break;
        }
        default:
            fail("unexpected system call " + hex(address));
        }
    }

    void findSym()
    {
        run.calls.push_back(RST_FINDSYM);
        returnFromCall(0);
        // Ans is the one variable this lookup knows; AppVars are found through _ChkFindSym.
        if (!ansInOp1()) return fail("RST 10h for something other than Ans");
        setCarry(false);
        setReg(regDE, ANS_ADDRESS);
    }

    void mov9ToOp1()
    {
        run.calls.push_back(RST_MOV9TOOP1);
        returnFromCall(0);
        std::uint16_t from = reg(regHL);
        for (std::size_t i = 0; i < NAME_SIZE; i++) mem[OP1 + i] = mem[(from + i) & 0xFFFF];
    }

    // Handles a trap at the current PC; false when PC is the program's own.
    bool trap(std::uint16_t pc)
    {
        switch (pc) {
        case RST_BCALL:
            bcall();
            return true;
        case RST_FINDSYM:
            findSym();
            return true;
        case RST_MOV9TOOP1:
            mov9ToOp1();
            return true;
        default:
            // Any other ROM address counts as handled too, so the loop sees the failure before the
            // processor executes a byte there.
            if (pc < RAM_START) fail("jumped into the ROM at " + hex(pc));
            return pc < RAM_START;
        }
    }
};

Z80EX_BYTE readMemory(Z80EX_CONTEXT*, Z80EX_WORD addr, int, void* user)
{
    // Reading the ROM half is allowed and gives zeros, as nothing is ever stored there.
    return static_cast<Machine*>(user)->mem[addr];
}

void writeMemory(Z80EX_CONTEXT*, Z80EX_WORD addr, Z80EX_BYTE value, void* user)
{
    auto* m = static_cast<Machine*>(user);
    // The byte is dropped, but the current instruction still finishes before the loop stops.
    if (addr < RAM_START) return m->fail("wrote to the ROM at " + hex(addr));
    m->mem[addr] = value;
}

Z80EX_BYTE readPort(Z80EX_CONTEXT*, Z80EX_WORD port, void* user)
{
    static_cast<Machine*>(user)->fail("read port " + hex(port));
    return 0xFF;
}

void writePort(Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE, void* user)
{
    static_cast<Machine*>(user)->fail("wrote port " + hex(port));
}

Z80EX_BYTE readInterruptVector(Z80EX_CONTEXT*, void*)
{
    // The loop never raises an interrupt; z80ex_create just takes this callback along with the
    // others.
    return 0xFF;
}

}  // namespace

CalculatorRun runOnCalculator(const std::vector<std::uint8_t>& image, int ans,
                              const std::vector<std::uint8_t>& existing)
{
    Machine m;
    if (PROGRAM_ORIGIN + image.size() > STACK_TOP - STACK_ROOM) {
        m.run.failure = "the program does not fit in memory";
        return m.run;
    }
    for (std::size_t i = 0; i < image.size(); i++) m.mem[PROGRAM_ORIGIN + i] = image[i];
    // The first variable starts at the next multiple of 16: an image of 100 bytes ends at 9DF7h,
    // so it goes to 9E00h.
    m.freeStart = static_cast<std::uint16_t>((PROGRAM_ORIGIN + image.size() + 15) & ~std::size_t{15});
    // Ans: positive, exponent 0, first mantissa digit `ans` (0 for zero).
    const std::uint8_t real[9] = {0x00, 0x80, static_cast<std::uint8_t>((ans % 10) << 4), 0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < sizeof real; i++) m.mem[ANS_ADDRESS + i] = real[i];
    if (!existing.empty()) {
        std::uint16_t address = 0;
        if (!m.createAppVar("QXLEVEL", existing.size(), &address)) return m.run;
        // The contents go after the length word that createAppVar wrote.
        for (std::size_t i = 0; i < existing.size(); i++) m.mem[address + 2 + i] = existing[i];
    }

    m.cpu = z80ex_create(readMemory, &m, writeMemory, &m, readPort, &m, writePort, &m, readInterruptVector, &m);
    // Leaves the stack as a CALL would, so the program's last RET pops RETURN_TO_OS into PC.
    m.setReg(regSP, STACK_TOP - 2);
    m.mem[STACK_TOP - 2] = RETURN_TO_OS & 0xFF;
    m.mem[STACK_TOP - 1] = RETURN_TO_OS >> 8;
    m.setReg(regPC, PROGRAM_START);
    long steps = 0;
    for (; steps < MAX_STEPS && m.run.failure.empty(); steps++) {
        std::uint16_t pc = m.reg(regPC);
        // Must come before trap, which would take this address for a jump into the ROM.
        if (pc == RETURN_TO_OS) {
            m.run.returned = true;
            break;
        }
        if (m.trap(pc)) continue;
        // z80ex steps over a prefix byte separately and reports a type other than 0 for it. Going
        // on until 0 completes the instruction, so PC is only examined between instructions.
        do {
            z80ex_step(m.cpu);
        } while (z80ex_last_op_type(m.cpu) != 0);
    }
    if (steps == MAX_STEPS) m.fail("still running after " + std::to_string(MAX_STEPS) + " steps");
    z80ex_destroy(m.cpu);

    for (auto& [name, var] : m.run.appVars) {
        // Done after a failed run as well. The length is the one now in memory, and the copy
        // includes its word: a length of 100 gives 102 bytes.
        std::size_t size = m.peek16(var.address);
        var.data.assign(m.mem.begin() + var.address, m.mem.begin() + var.address + 2 + static_cast<long>(size));
    }
    return m.run;
}

}  // namespace qxl
