// qxltool: the editor's project, drawing and export code on the command line,
// for build pipelines, reviews and sending courses to the calculator without
// opening a window.  This file holds the command line itself.
#include <CLI/CLI.hpp>
#include <exception>
#include <new>
#include <string>

#include "tool/exit_codes.h"
#include "tool/subcommands.h"
#include "tool/tool_messages.h"
#include "toolkit/program_start.h"

// The program's entry point stays global; everything it calls is in qxl.
using namespace qxl;

namespace {

constexpr const char* DEFAULT_SOURCE = "ZQXLEVEL.Z80";
constexpr int MAX_COURSE = 18;
constexpr int MAX_SCALE = 8;

struct CommandLine {
    std::string project;
    ExportOptions exportOptions;
    RenderOptions renderOptions;
    std::string jsonInput, jsonOutput;
    bool jsonForce = false;
    std::string importInput, importOutput;
    bool importForce = false;
#ifdef QXL_LINK
    LinkOptions link;
#endif
};

constexpr const char* FORCE_HELP = "Also replace an output file that is read-only";
constexpr const char* PROJECT_HELP = "The project file (NAME.QXL), or an .8xv or .Z80 the export wrote";
constexpr const char* STDOUT_NOTE = "An output named - goes to standard output.";

CLI::App* addInfo(CLI::App& app, CommandLine* cl)
{
    CLI::App* cmd = app.add_subcommand("info", "List every course and what the export would refuse");
    cmd->add_option("project", cl->project, PROJECT_HELP)->required();
    cmd->footer("Exits with 1 when the export or the AppVar file would be refused.");
    return cmd;
}

CLI::App* addExport(CLI::App& app, CommandLine* cl)
{
    ExportOptions& o = cl->exportOptions;
    o.z80Path = DEFAULT_SOURCE;
    CLI::App* cmd = app.add_subcommand("export", "Write the calculator source ZQXLEVEL.Z80, as the editor does");
    cmd->add_option("project", o.project, PROJECT_HELP)->required();
    cmd->add_option("-o,--output", o.z80Path, "The assembler source to write")->capture_default_str();
    CLI::Option* appVar =
        cmd->add_option("--8xv", o.appVarPath, "Also write the AppVar QXLEVEL as a file for a link program");
    cmd->add_flag("--archived", o.archived, "Mark the AppVar in the --8xv file as archived")->needs(appVar);
    cmd->add_flag("--force", o.force, FORCE_HELP);
    cmd->footer(STDOUT_NOTE);
    return cmd;
}

CLI::App* addRender(CLI::App& app, CommandLine* cl)
{
    RenderOptions& o = cl->renderOptions;
    CLI::App* cmd = app.add_subcommand("render", "Draw a course, or all of them, as a PNG picture");
    cmd->add_option("project", o.project, PROJECT_HELP)->required();
    cmd->add_option("-o,--output", o.output, "The PNG file to write")->required();
    CLI::Option* course = cmd->add_option("--course", o.course, "The course to draw")
                              ->check(CLI::Range(1, MAX_COURSE))
                              ->capture_default_str();
    cmd->add_flag("--all", o.all, "Draw every course on one sheet with its number")->excludes(course);
    cmd->add_option("--scale", o.scale, "Enlarge every pixel to K x K pixels")
        ->check(CLI::Range(1, MAX_SCALE))
        ->type_name("K")
        ->capture_default_str();
    cmd->add_flag("--force", o.force, FORCE_HELP);
    cmd->footer(STDOUT_NOTE);
    return cmd;
}

CLI::App* addJson(CLI::App& app, CommandLine* cl)
{
    CLI::App* cmd = app.add_subcommand("json", "Write the project as lossless JSON to standard output");
    cmd->add_option("project", cl->project, PROJECT_HELP)->required();
    return cmd;
}

CLI::App* addFromJson(CLI::App& app, CommandLine* cl)
{
    CLI::App* cmd = app.add_subcommand("from-json", "Turn the JSON form back into a project file");
    cmd->add_option("input", cl->jsonInput, "The JSON file")->required();
    cmd->add_option("project", cl->jsonOutput, "The project file to write (NAME.QXL)")->required();
    cmd->add_flag("--force", cl->jsonForce, FORCE_HELP);
    cmd->footer(STDOUT_NOTE);
    return cmd;
}

CLI::App* addImport(CLI::App& app, CommandLine* cl)
{
    CLI::App* cmd = app.add_subcommand("import", "Read QXLEVEL.8xv or ZQXLEVEL.Z80 back into a project file");
    cmd->add_option("input", cl->importInput, "The file the export wrote (FILE.8xv or FILE.Z80)")->required();
    cmd->add_option("project", cl->importOutput, "The project file to write (NAME.QXL)")->required();
    cmd->add_flag("--force", cl->importForce, FORCE_HELP);
    cmd->footer(STDOUT_NOTE);
    return cmd;
}

#ifdef QXL_LINK
// The options send and receive share.
void addLinkOptions(CLI::App* cmd, LinkOptions* o)
{
    cmd->add_option("--cable", o->cable, "The link cable (default: the one USB cable plugged in)")
        ->check(CLI::IsMember({"silverlink", "directlink", "graylink", "tiemu"}));
    cmd->add_option("--port", o->port, "The cable's port (default 1; 2 for tiemu, whose port 1 the emulator holds)")
        ->check(CLI::Range(1, 4));
    cmd->add_option("--calc", o->calc, "The calculator")
        ->check(CLI::IsMember({"ti83p", "ti84p"}))
        ->capture_default_str();
}

CLI::App* addSend(CLI::App& app, LinkOptions* o)
{
    CLI::App* cmd = app.add_subcommand("send", "Send the courses to the calculator over a link cable as QXLEVEL");
    cmd->add_option("project", o->project, "The project file (NAME.QXL)");
    cmd->add_option("--8xv", o->appVarPath, "Send this variable file as it is instead of a project");
    addLinkOptions(cmd, o);
    cmd->add_flag("--archived", o->archived, "Put QXLEVEL into the calculator's archive instead of its RAM");
    cmd->footer("Asks the calculator for its free memory first; an existing QXLEVEL is replaced.");
    return cmd;
}

CLI::App* addReceive(CLI::App& app, LinkOptions* o)
{
    CLI::App* cmd = app.add_subcommand("receive", "Take QXLEVEL back from the calculator as a project file");
    cmd->add_option("project", o->project, "The project file to write (NAME.QXL)")->required();
    cmd->add_option("--8xv", o->appVarPath, "Also keep the variable as it came, as a variable file");
    addLinkOptions(cmd, o);
    cmd->add_flag("--force", o->force, FORCE_HELP);
    return cmd;
}
#endif

// CLI11 only says that a subcommand is required when the word is none of
// them; name it.  The first word that is not an option is the subcommand,
// since the program's own options take no values.
bool knownSubcommand(const CLI::App& app, int argc, const char* const* argv)
{
    for (int i = 1; i < argc; i++) {
        std::string word = argv[i];
        if (!word.empty() && word[0] == '-') continue;
        for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
            if (sub->check_name(word)) return true;
        reportError("unknown subcommand \"" + word + "\"; the subcommands are info, export, render, json, "
                    "from-json, import, send and receive (see qxltool --help)");
        return false;
    }
    return true;
}

int run(int argc, const char* const* argv)
{
    CLI::App app{"Inspect, export and draw qxledit projects (minigolf courses for the TI-83 Plus).", "qxltool"};
    app.set_version_flag("--version", std::string("qxltool ") + QXL_VERSION);
    // Options start with '-' on every system: CLI11 on Windows would also
    // take "/name" for an option, and so a path from the root.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);
    app.footer("Exit codes: 0 done, 1 the project was refused or a file failed, 2 a wrong command line.");

    CommandLine cl;
    CLI::App* info = addInfo(app, &cl);
    CLI::App* exp = addExport(app, &cl);
    CLI::App* render = addRender(app, &cl);
    CLI::App* json = addJson(app, &cl);
    CLI::App* fromJson = addFromJson(app, &cl);
    CLI::App* import = addImport(app, &cl);
#ifdef QXL_LINK
    CLI::App* send = addSend(app, &cl.link);
    CLI::App* receive = addReceive(app, &cl.link);
#endif

    if (!knownSubcommand(app, argc, argv)) return EXIT_USAGE;
    // CLI11 reports through exceptions; they end here, at the boundary.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // The help and the version are CLI11's to print; an error reads as
        // every other error of the program does.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            app.exit(e);
            return EXIT_DONE;
        }
        reportError(std::string(e.what()) + " (see qxltool --help)");
        return EXIT_USAGE;
    }

    if (info->parsed()) return runInfo(cl.project);
    if (exp->parsed()) return runExport(cl.exportOptions);
    if (render->parsed()) return runRender(cl.renderOptions);
    if (json->parsed()) return runJson(cl.project);
    if (fromJson->parsed()) return runFromJson(cl.jsonInput, cl.jsonOutput, cl.jsonForce);
    if (import->parsed()) return runImport(cl.importInput, cl.importOutput, cl.importForce);
#ifdef QXL_LINK
    if (send->parsed()) return runSend(cl.link);
    if (receive->parsed()) return runReceive(cl.link);
#endif
    return EXIT_USAGE;
}

}  // namespace

int main(int argc, char** argv)
{
    // A reader that goes away (json | head) makes the write fail with EPIPE,
    // which is reported as "Broken pipe" and exit 1 like every failed write,
    // instead of a silent death by SIGPIPE.
    reportBrokenPipes();
    useByteStandardStreams();
    const ProgramArguments arguments(argc, argv);
    // No failure may end the program unexplained: memory running out (a
    // memory limit, a huge input) is reported like any failure.
    try {
        return run(arguments.argc(), arguments.argv());
    } catch (const std::bad_alloc&) {
        reportError("out of memory");
    } catch (const std::exception& e) {
        // Libraries put their own error ids in front ("[json.exception...] ").
        std::string what = e.what();
        std::size_t id = what.find("] ");
        if (what.rfind('[', 0) == 0 && id != std::string::npos) what.erase(0, id + 2);
        reportError("internal error: " + what);
    }
    return EXIT_REFUSED;
}
