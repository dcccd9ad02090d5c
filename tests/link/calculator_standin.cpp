// A stand-in for a TI-83 Plus at the far end of libticables2's virtual
// "TiEmu" cable, for the tests of sending and receiving: it answers the
// silent-link packets as the calculator does (ready check, directory and
// free memory, a variable sent to it, a variable asked of it) and can be
// told to misbehave as a real one does: too little memory, a refusal, a
// transfer that breaks off, a calculator that is off, a slow one.
//
//   calculator_standin --clear
//   calculator_standin [--port N] [--free BYTES] [--hold FILE.8xv]
//       [--keep FILE] [--refuse CODE] [--break-after BYTES] [--silent]
//       [--delay-ms MS] [--trace FILE] [--ready FILE] [--transfers N]
//       [--idle-ms MS]
//
// --clear removes the cable's FIFOs (/tmp/.vlc_0_1, /tmp/.vlc_1_0) and its
// shared-memory segment, which an end that was killed leaves behind, and
// ends.  --keep writes each variable it accepts as FILE (the data as it came, the
// AppVar's length word first) and FILE.attr ("NAME TYPE archived|ram").
// --hold gives it the first variable of a variable file to list and to give
// back.  It ends after --transfers variables went either way (0: never), or
// when nothing came for --idle-ms, or on SIGTERM; it closes its end of the
// cable only then, since a PC side that still reads from a cable with one
// end open reads stale bytes as if they were an answer.
// The libraries' headers are C and use "restrict", which C++ spells "__restrict".
#define restrict __restrict
#include <ticables.h>
#include <tifiles.h>
#undef restrict

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t MID_CALC = 0x73;  // a TI-83 Plus talking to the PC
enum : std::uint8_t {
    CMD_VAR = 0x06,
    CMD_CTS = 0x09,
    CMD_XDP = 0x15,
    CMD_SKP = 0x36,
    CMD_ACK = 0x56,
    CMD_ERR = 0x5A,
    CMD_RDY = 0x68,
    CMD_EOT = 0x92,
    CMD_REQ = 0xA2,
    CMD_RTS = 0xC9,
};
constexpr std::uint8_t TYPE_DIRECTORY = 0x19;
constexpr std::uint8_t SKIP_MISSING = 1;
constexpr std::uint8_t SKIP_MEMORY = 3;

volatile std::sig_atomic_t stopRequested = 0;
void onStop(int)
{
    stopRequested = 1;
}

struct Options {
    int port = 1;
    long freeBytes = 24000;
    std::string hold, keep, trace, ready;
    int refuse = 0;
    long breakAfter = -1;
    bool silent = false;
    int delayMs = 0;
    int transfers = 0;
    int idleMs = 20000;
};

struct Variable {
    std::string name;
    std::uint8_t type = 0x15;
    bool archived = false;
    Bytes data;
};

struct Packet {
    std::uint8_t mid = 0, cmd = 0;
    std::uint16_t word = 0;  // the length, or a short packet's word
    Bytes data;
};

const char* commandName(std::uint8_t cmd)
{
    switch (cmd) {
    case CMD_VAR: return "VAR";
    case CMD_CTS: return "CTS";
    case CMD_XDP: return "XDP";
    case CMD_SKP: return "SKP";
    case CMD_ACK: return "ACK";
    case CMD_ERR: return "ERR";
    case CMD_RDY: return "RDY";
    case CMD_EOT: return "EOT";
    case CMD_REQ: return "REQ";
    case CMD_RTS: return "RTS";
    default: return "?";
    }
}

bool carriesData(std::uint8_t cmd)
{
    return cmd == CMD_VAR || cmd == CMD_XDP || cmd == CMD_SKP || cmd == CMD_REQ || cmd == CMD_RTS;
}

// How long the cable must stay quiet after a transfer broke off before
// the stand-in takes what came as all of it: the PC side sends the rest of
// its data at once, and one that cancelled sends nothing more.
constexpr int QUIET_AFTER_BREAK_MS = 500;

class Standin {
public:
    Standin(const Options& o, CableHandle* cable) : o_(o), cable_(cable), freeBytes_(o.freeBytes) {}

    std::vector<Variable> held;
    int transfers = 0;

    // Answers packets until the work is done, the cable is idle or a stop.
    void run()
    {
        while (!stopRequested && (o_.transfers == 0 || transfers < o_.transfers)) {
            Packet p;
            if (pending_.cmd != 0) {
                // The first packet of a new exchange, read while the last one
                // still waited for its PC side's final answer.
                p = pending_;
                pending_ = Packet{};
            } else {
                if (!waitFirstByte(o_.idleMs)) break;
                if (o_.silent) {
                    // Off: nothing is read, nothing answered.
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                if (!readPacket(&p, "PC->TI")) {
                    drain();
                    continue;
                }
            }
            delay();
            switch (p.cmd) {
            case CMD_RDY: send(CMD_ACK); break;
            case CMD_REQ: answerRequest(p); break;
            case CMD_RTS: takeVariable(p); break;
            default: trace("       (not answered)"); break;
            }
        }
    }

private:
    const Options& o_;
    CableHandle* cable_;
    long freeBytes_;
    Packet pending_;

    // Each line goes out at once, so that a test can act at a point of the
    // exchange.
    void trace(const std::string& line)
    {
        if (o_.trace.empty()) return;
        std::ofstream(o_.trace, std::ios::app) << line << std::endl;
    }

    void delay()
    {
        if (o_.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o_.delayMs));
    }

    // Waits for a byte from the PC: before the other end is open, and after
    // it left, reads "succeed" with nothing read, so only a byte that is
    // there is read.
    bool waitFirstByte(int ms)
    {
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
        while (!stopRequested && Clock::now() < end) {
            CableStatus status = STATUS_NONE;
            if (ticables_cable_check(cable_, &status) == 0 && (status & STATUS_RX)) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    // Throws away what a PC side that went away left in the cable, until
    // nothing more has come for `quietMs`.
    void drain(int quietMs = 50)
    {
        std::uint8_t b;
        int n = 0;
        while (waitFirstByte(quietMs) && ticables_cable_recv(cable_, &b, 1) == 0) n++;
        trace("       (drained " + std::to_string(n) + " stray bytes)");
    }

    bool recv(std::uint8_t* data, std::size_t len)
    {
        return ticables_cable_recv(cable_, data, static_cast<uint32_t>(len)) == 0;
    }

    bool readPacket(Packet* p, const char* dir, long limit = -1)
    {
        std::uint8_t h[4];
        if (!recv(h, 4)) return false;
        p->mid = h[0];
        p->cmd = h[1];
        p->word = static_cast<std::uint16_t>(h[2] | (h[3] << 8));
        if (carriesData(p->cmd)) {
            std::size_t len = p->word ? p->word : 65536;
            if (limit >= 0 && static_cast<std::size_t>(limit) < len) {
                // The cable is pulled after `limit` bytes of the data.
                p->data.resize(static_cast<std::size_t>(limit));
                if (limit > 0 && !recv(p->data.data(), p->data.size())) return false;
                trace(std::string(dir) + " " + commandName(p->cmd) + " broken off after " + std::to_string(limit) +
                      " of " + std::to_string(len) + " bytes");
                return false;
            }
            p->data.resize(len + 2);
            if (!recv(p->data.data(), p->data.size())) {
                trace(std::string(dir) + " " + commandName(p->cmd) + " cut short");
                return false;
            }
            unsigned sum = 0;
            for (std::size_t i = 0; i < len; i++) sum += p->data[i];
            unsigned told = p->data[len] | (p->data[len + 1] << 8);
            p->data.resize(len);
            if ((sum & 0xFFFF) != told) {
                trace(std::string(dir) + " " + commandName(p->cmd) + " bad checksum");
                return false;
            }
        }
        char line[96];
        std::snprintf(line, sizeof line, "%s %02X %-3s %u", dir, p->mid, commandName(p->cmd),
                      carriesData(p->cmd) ? static_cast<unsigned>(p->data.size()) : 0u);
        trace(line);
        return true;
    }

    // Reads the PC's next packet, waiting up to `ms` for it, and checks it
    // is `cmd`.
    bool expect(std::uint8_t cmd, int ms = 3000)
    {
        Packet p;
        if (!waitFirstByte(ms) || !readPacket(&p, "PC->TI")) return false;
        // A PC side that closed right after its last packet may be followed
        // by a new one at once: its packet starts the next exchange.
        if (p.cmd != cmd && (p.cmd == CMD_RDY || p.cmd == CMD_REQ || p.cmd == CMD_RTS)) pending_ = p;
        return p.cmd == cmd;
    }

    void send(std::uint8_t cmd, const Bytes& data = {}, bool withData = false)
    {
        Bytes out{MID_CALC, cmd, 0, 0};
        if (withData) {
            out[2] = static_cast<std::uint8_t>(data.size() & 0xFF);
            out[3] = static_cast<std::uint8_t>(data.size() >> 8);
            unsigned sum = 0;
            for (std::uint8_t b : data) sum += b;
            out.insert(out.end(), data.begin(), data.end());
            out.push_back(static_cast<std::uint8_t>(sum & 0xFF));
            out.push_back(static_cast<std::uint8_t>((sum >> 8) & 0xFF));
        }
        // Small blocks: the virtual cable writes without blocking and would
        // drop the end of a block the pipe cannot take at once.
        for (std::size_t at = 0; at < out.size();) {
            std::size_t n = std::min<std::size_t>(256, out.size() - at);
            if (ticables_cable_send(cable_, out.data() + at, static_cast<uint32_t>(n)) != 0) break;
            at += n;
        }
        char line[96];
        std::snprintf(line, sizeof line, "TI->PC %02X %-3s %u", MID_CALC, commandName(cmd),
                      withData ? static_cast<unsigned>(data.size()) : 0u);
        trace(line);
    }

    static Bytes header(const Variable& v)
    {
        Bytes h(13, 0);
        h[0] = static_cast<std::uint8_t>(v.data.size() & 0xFF);
        h[1] = static_cast<std::uint8_t>(v.data.size() >> 8);
        h[2] = v.type;
        std::memcpy(h.data() + 3, v.name.data(), std::min<std::size_t>(8, v.name.size()));
        h[12] = v.archived ? 0x80 : 0x00;
        return h;
    }

    static std::string nameIn(const Bytes& d)
    {
        std::string n(reinterpret_cast<const char*>(d.data()) + 3, std::min<std::size_t>(8, d.size() - 3));
        n.resize(std::strlen(n.c_str()));
        return n;
    }

    void answerRequest(const Packet& p)
    {
        if (p.data.size() < 11) return;
        if (p.data[2] == TYPE_DIRECTORY) {
            send(CMD_ACK);
            std::uint16_t f = static_cast<std::uint16_t>(std::min(freeBytes_, 65535L));
            send(CMD_XDP, {static_cast<std::uint8_t>(f & 0xFF), static_cast<std::uint8_t>(f >> 8)}, true);
            Packet answer;
            if (!waitFirstByte(3000) || !readPacket(&answer, "PC->TI")) return;
            if (answer.cmd != CMD_ACK) return;  // the free-memory question ends here (EOT)
            for (const Variable& v : held) {
                send(CMD_VAR, header(v), true);
                if (!expect(CMD_ACK)) return;
            }
            send(CMD_EOT);
            expect(CMD_ACK, 300);
            return;
        }
        const std::string name = nameIn(p.data);
        auto v = std::find_if(held.begin(), held.end(),
                              [&](const Variable& h) { return h.name == name && h.type == p.data[2]; });
        send(CMD_ACK);
        if (v == held.end()) {
            send(CMD_SKP, {SKIP_MISSING}, true);
            expect(CMD_ACK);
            return;
        }
        send(CMD_VAR, header(*v), true);
        if (!expect(CMD_ACK) || !expect(CMD_CTS)) return;
        send(CMD_ACK);
        send(CMD_XDP, v->data, true);
        // As with a variable taken, the PC's last ACK may come as it closes.
        transfers++;
        expect(CMD_ACK, 300);
    }

    void takeVariable(const Packet& p)
    {
        if (p.data.size() < 11) return;
        Variable v;
        v.name = nameIn(p.data);
        v.type = p.data[2];
        v.archived = p.data.size() >= 13 && (p.data[12] & 0x80);
        const long size = p.data[0] | (p.data[1] << 8);
        send(CMD_ACK);
        int skip = o_.refuse;
        if (!skip && !v.archived && size > freeBytes_) skip = SKIP_MEMORY;
        if (skip) {
            send(CMD_SKP, {static_cast<std::uint8_t>(skip)}, true);
            expect(CMD_ACK);
            return;
        }
        send(CMD_CTS);
        if (!expect(CMD_ACK)) return;
        Packet data;
        if (!waitFirstByte(3000)) return;
        if (!readPacket(&data, "PC->TI", o_.breakAfter) || data.cmd != CMD_XDP) {
            // Pulled: the PC's side times out waiting for an answer; what
            // it sent on meanwhile is thrown away before the next exchange,
            // once the cable has been quiet for a while (at once where the
            // PC side has closed its end, as a cancel does).
            drain(QUIET_AFTER_BREAK_MS);
            return;
        }
        send(CMD_ACK);
        // The variable is whole once its data is acknowledged; the PC's EOT
        // may not be seen, as the PC side may close its end right after it.
        v.data = data.data;
        if (!v.archived) freeBytes_ -= size;
        held.erase(std::remove_if(held.begin(), held.end(),
                                  [&](const Variable& h) { return h.name == v.name && h.type == v.type; }),
                   held.end());
        held.push_back(v);
        keep(v);
        transfers++;
        expect(CMD_EOT, 300);
    }

    void keep(const Variable& v)
    {
        if (o_.keep.empty()) return;
        std::ofstream(o_.keep, std::ios::binary).write(reinterpret_cast<const char*>(v.data.data()),
                                                        static_cast<std::streamsize>(v.data.size()));
        char type[8];
        std::snprintf(type, sizeof type, "%02X", v.type);
        std::ofstream(o_.keep + ".attr") << v.name << ' ' << type << ' ' << (v.archived ? "archived" : "ram")
                                          << '\n';
    }
};

bool loadHeld(const std::string& path, Variable* v)
{
    FileContent* content = tifiles_content_create_regular(CALC_TI83P);
    bool ok = tifiles_file_read_regular(path.c_str(), content) == 0 && content->num_entries >= 1;
    if (ok) {
        const VarEntry* e = content->entries[0];
        v->name = e->name;
        v->type = e->type;
        v->archived = e->attr == ATTRB_ARCHIVED;
        v->data.assign(e->data, e->data + e->size);
    }
    tifiles_content_delete_regular(content);
    return ok;
}

// The names libticables2 1.3.6 gives the virtual cable, fixed in /tmp.
void clearCable()
{
    unlink("/tmp/.vlc_0_1");
    unlink("/tmp/.vlc_1_0");
    key_t key = ftok("/tmp", 0x1234);
    int id = key == -1 ? -1 : shmget(key, 0, 0);
    if (id != -1) shmctl(id, IPC_RMID, nullptr);
}

bool parse(int argc, char** argv, Options* o)
{
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--port") o->port = std::atoi(value().c_str());
        else if (a == "--free") o->freeBytes = std::atol(value().c_str());
        else if (a == "--hold") o->hold = value();
        else if (a == "--keep") o->keep = value();
        else if (a == "--refuse") o->refuse = std::atoi(value().c_str());
        else if (a == "--break-after") o->breakAfter = std::atol(value().c_str());
        else if (a == "--silent") o->silent = true;
        else if (a == "--delay-ms") o->delayMs = std::atoi(value().c_str());
        else if (a == "--trace") o->trace = value();
        else if (a == "--ready") o->ready = value();
        else if (a == "--transfers") o->transfers = std::atoi(value().c_str());
        else if (a == "--idle-ms") o->idleMs = std::atoi(value().c_str());
        else {
            std::fprintf(stderr, "calculator_standin: unknown argument %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--clear") {
        clearCable();
        return 0;
    }
    Options o;
    if (!parse(argc, argv, &o)) return 2;
    std::signal(SIGTERM, onStop);
    std::signal(SIGINT, onStop);
    ticables_library_init();
    tifiles_library_init();

    std::vector<Variable> held;
    if (!o.hold.empty()) {
        Variable v;
        if (!loadHeld(o.hold, &v)) {
            std::fprintf(stderr, "calculator_standin: cannot read %s\n", o.hold.c_str());
            return 1;
        }
        held.push_back(v);
    }
    CableHandle* cable = ticables_handle_new(CABLE_TIE, static_cast<CablePort>(o.port));
    // Short: the library waits busily, and a PC side that stops is a test's
    // break-off, not a slow cable.
    ticables_options_set_timeout(cable, 10);
    if (!cable || ticables_cable_open(cable) != 0) {
        std::fprintf(stderr, "calculator_standin: cannot open the virtual cable\n");
        return 1;
    }
    if (!o.ready.empty()) std::ofstream(o.ready) << "ready\n";

    Standin standin(o, cable);
    standin.held = held;
    standin.run();

    ticables_cable_close(cable);
    ticables_handle_del(cable);
    tifiles_library_exit();
    ticables_library_exit();
    return 0;
}
