// The link libraries behind CalculatorLink.  Progress and cancelling ride on
// the cable's event hook, which the library calls with our state before and
// after every block it moves: the calculator library's own progress
// callbacks carry no pointer to a caller's state.
#include "export/calculator_link.h"

#include "export/ti_libraries.h"

#include <algorithm>
#include <cstring>

namespace qxl {

namespace {

// libticalcs2's numbers this file produces or reads itself.
constexpr int CALCS_ERR_ABORT = 256;
// The D-BUS data packet's command byte: the first block of a send that
// starts with it is the variable's data going out.
constexpr std::uint8_t DBUS_CMD_XDP_BYTE = 0x15;
// The machine id a TI-83 Plus or TI-84 Plus puts first in its packets.
constexpr std::uint8_t DBUS_MID_CALC = 0x73;
// The calculator's "skip" answer to a variable offered: the calculator
// library passes over a variable skipped without an error.
constexpr std::uint8_t DBUS_CMD_SKP_BYTE = 0x36;
// The packets around a variable's data in a send: RTS (19 bytes with its
// 13-byte header), the answer to CTS (4), the data packet's frame (6), EOT (4).
constexpr std::size_t SEND_FRAME_BYTES = 19 + 4 + 6 + 4;

struct CableWord {
    CableKind kind;
    const char* word;
    CableModel model;
};
constexpr CableWord CABLES[] = {
    {CableKind::SilverLink, "silverlink", CABLE_SLV},
    {CableKind::DirectLink, "directlink", CABLE_USB},
    {CableKind::GrayLink, "graylink", CABLE_GRY},
    {CableKind::TiEmu, "tiemu", CABLE_TIE},
};
static_assert(sizeof CABLES / sizeof CABLES[0] == CABLE_KIND_COUNT, "one row per cable kind");

struct CalcWord {
    CalcKind kind;
    const char* word;
    CalcModel model;
};
constexpr CalcWord CALCS[] = {
    {CalcKind::TI83Plus, "ti83p", CALC_TI83P},
    {CalcKind::TI84Plus, "ti84p", CALC_TI84P},
};
static_assert(sizeof CALCS / sizeof CALCS[0] == CALC_KIND_COUNT, "one row per calculator kind");

void noUpdate() {}

// The libraries log their own workings (a zero-length read, a query on a
// handle not attached yet) at the "critical" level on standard error while
// nothing is wrong; every real failure comes back as an error number, which
// the caller reports with the library's text.  So their log goes nowhere.
void dropLibraryLog(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

void quietLibraries()
{
    static const bool once = [] {
        for (const char* domain : {"ticables", "tifiles", "ticalcs", "ticonv"})
            g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL |
                                                                   G_LOG_FLAG_RECURSION),
                              dropLibraryLog, nullptr);
        return true;
    }();
    (void)once;
}

}  // namespace

struct CalculatorLink::State {
    CableHandle* cable = nullptr;
    CalcHandle* calc = nullptr;
    CalcModel model = CALC_TI83P;
    bool usb = false;
    CalcUpdate update{};
    // The running transfer.
    const LinkWatch* watch = nullptr;
    std::size_t done = 0;
    std::size_t total = 0;
    bool dataStarted = false;
    bool sending = false;
    bool skipped = false;
    bool cancelled = false;
};

namespace {

using State = CalculatorLink::State;

bool askCancel(State* s)
{
    if (!s->cancelled && s->watch && s->watch->cancelled && s->watch->cancelled()) s->cancelled = true;
    // The calculator library also looks at its own flag between blocks.
    if (s->cancelled) s->update.cancel = 1;
    return s->cancelled;
}

// Counts what moves and stops the transfer when asked: a non-zero answer
// before a block goes out or comes in is the error the library reports.
int cableEvent(CableHandle*, uint32_t, const CableEventData* event, void* user)
{
    State* s = static_cast<State*>(user);
    if (!s || !s->watch) return event->retval;
    const bool before = event->type == CABLE_EVENT_TYPE_BEFORE_SEND || event->type == CABLE_EVENT_TYPE_BEFORE_RECV;
    const bool after = event->type == CABLE_EVENT_TYPE_AFTER_SEND || event->type == CABLE_EVENT_TYPE_AFTER_RECV;
    if (!before && !after) return event->retval;
    const std::uint8_t* bytes = event->data.data.data;
    const std::uint32_t len = event->data.data.len;
    if (before) {
        if (askCancel(s)) return CALCS_ERR_ABORT;
        if (s->sending && event->type == CABLE_EVENT_TYPE_BEFORE_SEND && len >= 4 && bytes &&
            bytes[1] == DBUS_CMD_XDP_BYTE)
            s->dataStarted = true;
        return event->retval;
    }
    if (event->retval == 0) {
        // The library reads a packet's header as two reads of two bytes:
        // machine id and command first.
        const bool header = event->type == CABLE_EVENT_TYPE_AFTER_RECV && (len == 2 || len == 4) && bytes &&
                            bytes[0] == DBUS_MID_CALC;
        if (header && !s->sending && bytes[1] == DBUS_CMD_XDP_BYTE) s->dataStarted = true;
        if (header && s->sending && bytes[1] == DBUS_CMD_SKP_BYTE) s->skipped = true;
        s->done = std::min(s->total, s->done + len);
        if (s->watch->progress) s->watch->progress(s->done, s->total);
    }
    if (askCancel(s) && event->retval == 0) return CALCS_ERR_ABORT;
    return event->retval;
}

LinkError errorOf(int code, LinkPhase phase, bool cancelled)
{
    LinkError e;
    e.failure = classifyLinkError(code, phase, cancelled);
    // A cancel is this program's own doing: the library's abort text would
    // only echo it.
    e.code = e.failure == LinkFailure::Cancelled ? 0 : code;
    e.libraryText = linkLibraryText(e.code);
    return e;
}

// What an open failure means: a USB cable that is listed but cannot be
// opened is one the user may not use.
LinkError openError(int code, CableKind kind)
{
    LinkError e = errorOf(code, LinkPhase::Opening, false);
    if (e.failure == LinkFailure::NoCable && (kind == CableKind::SilverLink || kind == CableKind::DirectLink)) {
        std::vector<CableKind> plugged = pluggedUsbCables();
        if (std::find(plugged.begin(), plugged.end(), kind) != plugged.end()) e.failure = LinkFailure::Permission;
    }
    return e;
}

// Runs one library call of a transfer with the watch in place.
template <class Call>
int watched(State* s, const LinkWatch& watch, std::size_t total, bool sending, Call call)
{
    s->watch = &watch;
    s->done = 0;
    s->total = total;
    s->dataStarted = false;
    s->sending = sending;
    s->skipped = false;
    s->cancelled = false;
    s->update.cancel = 0;
    int err = call();
    s->watch = nullptr;
    return err;
}

}  // namespace

const char* cableWord(CableKind kind)
{
    return CABLES[static_cast<int>(kind)].word;
}

const char* calcWord(CalcKind kind)
{
    return CALCS[static_cast<int>(kind)].word;
}

bool cableOfWord(const std::string& word, CableKind* kind)
{
    for (const CableWord& c : CABLES)
        if (word == c.word) {
            *kind = c.kind;
            return true;
        }
    return false;
}

bool calcOfWord(const std::string& word, CalcKind* kind)
{
    for (const CalcWord& c : CALCS)
        if (word == c.word) {
            *kind = c.kind;
            return true;
        }
    return false;
}

std::vector<CableKind> pluggedUsbCables()
{
    std::vector<CableKind> found;
    quietLibraries();
    ticables_library_init();
    CableDeviceInfo* list = nullptr;
    int count = 0;
    const int err = ticables_get_usb_device_info(&list, &count);
    for (int i = 0; err == 0 && list && i < count; i++) {
        if (list[i].family == CABLE_FAMILY_DBUS && list[i].variant == CABLE_VARIANT_TIGLUSB)
            found.push_back(CableKind::SilverLink);
        else if (list[i].family == CABLE_FAMILY_USB_TI8X)
            found.push_back(CableKind::DirectLink);
    }
    // The list is the library's to free whether or not it found a cable.
    if (list) ticables_free_usb_device_info(list);
    ticables_library_exit();
    return found;
}

CalculatorLink::CalculatorLink() : state_(new State)
{
    quietLibraries();
    // The libraries count their users; each link is one.
    ticables_library_init();
    tifiles_library_init();
    ticalcs_library_init();
    CalcUpdate& u = state_->update;
    u.start = u.stop = u.refresh = u.pbar = u.label = noUpdate;
}

CalculatorLink::~CalculatorLink()
{
    close();
    ticalcs_library_exit();
    tifiles_library_exit();
    ticables_library_exit();
}

bool CalculatorLink::open(const LinkTarget& target, unsigned timeoutTenths, LinkError* error)
{
    close();
    State* s = state_.get();
    int port = target.port;
    if (port == 0) port = target.cable == CableKind::TiEmu ? 2 : 1;
    s->usb = target.cable == CableKind::DirectLink;
    CableModel cableModel = CABLES[static_cast<int>(target.cable)].model;
    s->model = CALCS[static_cast<int>(target.calc)].model;
    // A TI-84 Plus on its own USB port speaks the USB protocol.
    if (s->usb) s->model = ticalcs_remap_model_to_usb(cableModel, s->model);
    s->cable = ticables_handle_new(cableModel, static_cast<CablePort>(port));
    if (!s->cable) {
        *error = errorOf(0, LinkPhase::Opening, false);
        error->failure = LinkFailure::NoCable;
        return false;
    }
    ticables_options_set_timeout(s->cable, timeoutTenths);
    ticables_cable_set_event_user_pointer(s->cable, s);
    ticables_cable_set_event_hook(s->cable, cableEvent);
    s->calc = ticalcs_handle_new(s->model);
    ticalcs_update_set(s->calc, &s->update);
    int err = ticalcs_cable_attach(s->calc, s->cable);
    if (err) {
        *error = openError(err, target.cable);
        close();
        return false;
    }
    return true;
}

void CalculatorLink::close()
{
    State* s = state_.get();
    if (s->calc) {
        ticalcs_cable_detach(s->calc);
        ticalcs_handle_del(s->calc);
        s->calc = nullptr;
    }
    if (s->cable) {
        ticables_handle_del(s->cable);
        s->cable = nullptr;
    }
}

bool CalculatorLink::freeRam(std::uint32_t* bytes, const LinkWatch& watch, LinkError* error)
{
    State* s = state_.get();
    uint32_t ram = 0, flash = 0;
    int err = watched(s, watch, 0, false, [&] {
        int e = ticalcs_calc_isready(s->calc);
        return e ? e : ticalcs_calc_get_memfree(s->calc, &ram, &flash);
    });
    if (err || s->cancelled) {
        *error = errorOf(err ? err : CALCS_ERR_ABORT, LinkPhase::Talking, s->cancelled);
        return false;
    }
    *bytes = ram;
    return true;
}

bool CalculatorLink::findVariable(const std::string& name, std::uint8_t type, bool* present, std::size_t* size,
                                  const LinkWatch& watch, LinkError* error)
{
    State* s = state_.get();
    GNode* vars = nullptr;
    GNode* apps = nullptr;
    int err = watched(s, watch, 0, false, [&] { return ticalcs_calc_get_dirlist(s->calc, &vars, &apps); });
    *present = false;
    if (!err && vars) {
        VarEntry wanted{};
        std::strncpy(wanted.name, name.c_str(), sizeof wanted.name - 1);
        wanted.type = type;
        if (VarEntry* found = ticalcs_dirlist_ve_exist(vars, &wanted)) {
            *present = true;
            *size = found->size;
        }
    }
    ticalcs_dirlist_destroy(&vars);
    ticalcs_dirlist_destroy(&apps);
    if (err || s->cancelled) {
        *error = errorOf(err ? err : CALCS_ERR_ABORT, LinkPhase::Talking, s->cancelled);
        return false;
    }
    return true;
}

bool CalculatorLink::send(const CalcVariable& variable, const LinkWatch& watch, LinkError* error)
{
    State* s = state_.get();
    FileContent* content = tifiles_content_create_regular(s->model);
    VarEntry* ve = tifiles_ve_create();
    std::strncpy(ve->name, variable.name.c_str(), sizeof ve->name - 1);
    ve->type = variable.type;
    ve->attr = variable.archived ? ATTRB_ARCHIVED : ATTRB_NONE;
    ve->size = static_cast<uint32_t>(variable.data.size());
    ve->data = static_cast<uint8_t*>(tifiles_ve_alloc_data(variable.data.size()));
    std::copy(variable.data.begin(), variable.data.end(), ve->data);
    content->entries = tifiles_ve_create_array(1);
    content->entries[0] = ve;
    content->num_entries = 1;
    const std::size_t total = variable.data.size() + SEND_FRAME_BYTES;
    int err = watched(s, watch, total, true, [&] { return ticalcs_calc_send_var(s->calc, MODE_NORMAL, content); });
    tifiles_content_delete_regular(content);
    if (!err && s->skipped) {
        *error = LinkError{LinkFailure::Refused, 0, ""};
        return false;
    }
    if (err || s->cancelled) {
        *error = errorOf(err ? err : CALCS_ERR_ABORT, s->dataStarted ? LinkPhase::Transferring : LinkPhase::Talking,
                         s->cancelled);
        return false;
    }
    if (watch.progress) watch.progress(total, total);
    return true;
}

bool CalculatorLink::receive(const std::string& name, std::uint8_t type, std::size_t expectedSize,
                             CalcVariable* variable, const LinkWatch& watch, LinkError* error)
{
    State* s = state_.get();
    VarRequest request{};
    std::strncpy(request.name, name.c_str(), sizeof request.name - 1);
    request.type = type;
    request.size = static_cast<uint32_t>(expectedSize);
    FileContent* content = tifiles_content_create_regular(s->model);
    // The packets around the data: REQ, VAR header, CTS and the ACKs.
    const std::size_t total = expectedSize + 19 + 19 + 4 * 5 + 6;
    int err = watched(s, watch, total, false,
                      [&] { return ticalcs_calc_recv_var(s->calc, MODE_NORMAL, content, &request); });
    bool ok = !err && !s->cancelled && content->num_entries == 1 && content->entries && content->entries[0];
    if (ok) {
        const VarEntry* got = content->entries[0];
        variable->name = got->name;
        variable->type = got->type;
        variable->archived = got->attr == ATTRB_ARCHIVED;
        variable->data.assign(got->data, got->data + got->size);
    }
    tifiles_content_delete_regular(content);
    if (!ok) {
        *error = errorOf(err ? err : CALCS_ERR_ABORT, s->dataStarted ? LinkPhase::Transferring : LinkPhase::Talking,
                         s->cancelled);
        return false;
    }
    if (watch.progress) watch.progress(total, total);
    return true;
}

}  // namespace qxl
