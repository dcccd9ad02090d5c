// The send and receive subcommands: the AppVar QXLEVEL to and from a
// calculator over a link cable, with the same checks and bytes as the
// export, a progress line on a terminal and Ctrl+C cancelling cleanly.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "export/appvar_export.h"
#include "export/appvar_file.h"
#include "export/appvar_reading.h"
#include "export/calculator_link.h"
#include "export/export_check.h"
#include "export/export_source.h"
#include "export/project_import.h"
#include "model/project_file.h"
#include "tool/exit_codes.h"
#include "tool/output_targets.h"
#include "tool/project_input.h"
#include "tool/project_problems.h"
#include "tool/subcommands.h"
#include "tool/tool_messages.h"

namespace qxl {

namespace {

// How long each read waits for the calculator, in tenths of a second: the
// libraries' own default, which a calculator answers well within.
constexpr unsigned LINK_TIMEOUT_TENTHS = 15;
// The largest variable file read for `send --8xv`: a variable holds at most
// 64 KiB.
constexpr std::size_t MAX_VARIABLE_FILE = 70000;
// The progress line is redrawn at most this often.
constexpr auto PROGRESS_PERIOD = std::chrono::milliseconds(100);

// Set by SIGINT and SIGTERM while a transfer runs; the transfer's watch
// reads it.  A signal handler can only reach namespace-scope state.
volatile std::sig_atomic_t interruptRequested = 0;

void onInterrupt(int)
{
    interruptRequested = 1;
}

// SIGINT and SIGTERM cancel the transfer instead of ending the program, for
// as long as the object lives.
class InterruptCatcher {
public:
    InterruptCatcher()
    {
        interruptRequested = 0;
        struct sigaction sa {};
        sa.sa_handler = onInterrupt;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &oldInt_);
        sigaction(SIGTERM, &sa, &oldTerm_);
    }
    ~InterruptCatcher()
    {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

// A watch that only cancels on an interrupt.
LinkWatch interruptWatch()
{
    LinkWatch w;
    w.cancelled = [] { return interruptRequested != 0; };
    return w;
}

// The progress line on standard error, only when that is a terminal.
class ProgressLine {
public:
    explicit ProgressLine(const char* verb) : verb_(verb), shown_(isatty(STDERR_FILENO) == 1) {}
    ~ProgressLine()
    {
        if (drawn_) std::fputc('\n', stderr);
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    LinkWatch watch()
    {
        LinkWatch w = interruptWatch();
        w.progress = [this](std::size_t done, std::size_t total) { show(done, total); };
        return w;
    }

private:
    const char* verb_;
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point last_{};

    void show(std::size_t done, std::size_t total)
    {
        if (!shown_ || total == 0) return;
        auto now = std::chrono::steady_clock::now();
        if (done < total && drawn_ && now - last_ < PROGRESS_PERIOD) return;
        last_ = now;
        drawn_ = true;
        std::fprintf(stderr, "\r%s QXLEVEL: %zu of %zu bytes (%zu%%)", verb_, done, total, done * 100 / total);
        std::fflush(stderr);
    }
};

// The cable the command line names, or the one USB cable plugged in.
bool chooseTarget(const LinkOptions& o, LinkTarget* target)
{
    if (!calcOfWord(o.calc, &target->calc)) {
        reportError("unknown calculator \"" + o.calc + "\"; the calculators are ti83p and ti84p");
        return false;
    }
    target->port = o.port;
    if (!o.cable.empty()) {
        if (cableOfWord(o.cable, &target->cable)) return true;
        reportError("unknown cable \"" + o.cable + "\"; the cables are silverlink, directlink, graylink and tiemu");
        return false;
    }
    std::vector<CableKind> plugged = pluggedUsbCables();
    if (plugged.size() == 1) {
        target->cable = plugged[0];
        return true;
    }
    reportError(plugged.empty() ? "no USB link cable found; name the cable with --cable"
                                : "more than one USB link cable is plugged in; name the cable with --cable");
    return false;
}

// QXLEVEL built from the project as the export builds it.
bool variableOfProject(const std::string& path, bool archived, CalcVariable* variable)
{
    Project project;
    std::string error;
    if (!loadProjectFile(path, &project, &error)) {
        reportError(error);
        return false;
    }
    ExportCheck check = checkExport(project);
    if (check.refusal != ExportRefusal::None) {
        reportError("cannot send " + path + ": " + describeRefusal(check));
        return false;
    }
    std::string source, file;
    ExportFailure missing{};
    AppVarRefusal why;
    if (!Export(project, &source, &missing)) {
        reportError("cannot send " + path + ": " + describeMissing(missing));
        return false;
    }
    if (!appVarFromExport(source, archived, &file, &why)) {
        if (!why.unreadable.empty()) reportError("cannot send " + path + ": " + why.unreadable);
        for (const FieldMisfit& m : why.misfits) reportError("cannot send " + path + ": " + describeMisfit(m));
        if (!why.tooLong.empty()) reportError("cannot send " + path + ": " + why.tooLong);
        return false;
    }
    AppVarContents contents;
    ImportRefusal refusal;
    if (!readAppVarFile(file, &contents, &refusal)) {
        reportError("internal error: the AppVar file just built cannot be read: " + describeRefusal(refusal));
        return false;
    }
    variable->name = contents.name;
    variable->archived = archived;
    variable->data = contents.data;
    return true;
}

// The variable of a ready .8xv file, with the file's own archive flag
// unless --archived asks for the archive.
bool variableOfFile(const std::string& path, bool archived, CalcVariable* variable)
{
    std::string file, error;
    if (!readWholeFile(path, MAX_VARIABLE_FILE, &file, &error)) {
        reportError(error);
        return false;
    }
    AppVarContents contents;
    ImportRefusal refusal;
    if (!readAppVarFile(file, &contents, &refusal)) {
        reportError(path + ": " + describeRefusal(refusal));
        return false;
    }
    // The flag byte stands right before the entry's second length word, 2
    // bytes before the data.
    const long long flagAt = contents.dataOffset - 3;
    const bool fileArchived = flagAt > 0 && (static_cast<unsigned char>(file[flagAt]) & 0x80) != 0;
    variable->name = contents.name;
    variable->archived = archived || fileArchived;
    variable->data = contents.data;
    return true;
}

bool reportLinkError(const LinkError& error)
{
    reportError(describeLinkError(error));
    return false;
}

}  // namespace

int runSend(const LinkOptions& options)
{
    if (options.project.empty() == options.appVarPath.empty()) {
        reportError("send takes a project file or --8xv FILE, not both (see qxltool send --help)");
        return EXIT_USAGE;
    }
    LinkTarget target;
    CalcVariable variable;
    if (!chooseTarget(options, &target)) return EXIT_REFUSED;
    bool built = options.project.empty() ? variableOfFile(options.appVarPath, options.archived, &variable)
                                         : variableOfProject(options.project, options.archived, &variable);
    if (!built) return EXIT_REFUSED;

    InterruptCatcher interrupts;
    CalculatorLink link;
    LinkError error;
    std::uint32_t freeBytes = 0;
    bool present = false;
    std::size_t oldSize = 0;
    const LinkWatch interruptible = interruptWatch();
    if (!link.open(target, LINK_TIMEOUT_TENTHS, &error) || !link.freeRam(&freeBytes, interruptible, &error) ||
        !link.findVariable(variable.name, variable.type, &present, &oldSize, interruptible, &error))
        return reportLinkError(error), EXIT_REFUSED;
    if (variable.data.size() > freeBytes) {
        reportError("the calculator has " + std::to_string(freeBytes) + " bytes free, " + variable.name + " needs " +
                    std::to_string(variable.data.size()));
        return EXIT_REFUSED;
    }
    if (present) reportWarning("replacing the " + variable.name + " the calculator holds");
    {
        ProgressLine line("sending");
        if (!link.send(variable, line.watch(), &error)) return reportLinkError(error), EXIT_REFUSED;
    }
    std::printf("%s sent to the calculator (%zu bytes, %s)\n", variable.name.c_str(), variable.data.size(),
                variable.archived ? "to the archive" : "in RAM");
    return EXIT_DONE;
}

int runReceive(const LinkOptions& options)
{
    std::vector<std::string> outputs{options.project};
    if (!options.appVarPath.empty()) outputs.push_back(options.appVarPath);
    std::string problem;
    if (!checkOutputTargets({}, outputs, &problem)) {
        reportError(problem);
        return EXIT_REFUSED;
    }
    LinkTarget target;
    if (!chooseTarget(options, &target)) return EXIT_REFUSED;

    InterruptCatcher interrupts;
    CalculatorLink link;
    LinkError error;
    bool present = false;
    std::size_t size = 0;
    if (!link.open(target, LINK_TIMEOUT_TENTHS, &error) ||
        !link.findVariable(APPVAR_NAME, VARIABLE_TYPE_APPVAR, &present, &size, interruptWatch(), &error))
        return reportLinkError(error), EXIT_REFUSED;
    if (!present) {
        error.failure = LinkFailure::Missing;
        return reportLinkError(error), EXIT_REFUSED;
    }
    CalcVariable variable;
    {
        ProgressLine line("receiving");
        if (!link.receive(APPVAR_NAME, VARIABLE_TYPE_APPVAR, size, &variable, line.watch(), &error))
            return reportLinkError(error), EXIT_REFUSED;
    }
    link.close();

    // The raw variable first: it is kept even when its courses cannot be read.
    if (!options.appVarPath.empty()) {
        std::string file, why;
        std::vector<std::uint8_t> data;
        if (variable.data.size() >= 2) data.assign(variable.data.begin() + 2, variable.data.end());
        if (!buildAppVarFile(data, variable.archived, &file, &why)) {
            reportError(options.appVarPath + " not written: " + why);
            return EXIT_REFUSED;
        }
        if (!writeOutput(options.appVarPath, file, options.force)) return EXIT_REFUSED;
    }
    ImportResult imported;
    ImportRefusal refusal;
    if (!importAppVarData(variable.data, variable.name, &imported, &refusal)) {
        reportError("the calculator's " + variable.name + " holds no courses this program can read: " +
                    describeRefusal(refusal));
        return EXIT_REFUSED;
    }
    for (const ImportNote& note : imported.notes) reportWarning(describeNote(note, imported.kind));
    return writeProjectOutput(options.project, imported.project, options.force) ? EXIT_DONE : EXIT_REFUSED;
}

}  // namespace qxl
