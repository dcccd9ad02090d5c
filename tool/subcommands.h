// The subcommands of qxltool.  Each takes its parsed command line, reports on
// standard error and returns the exit code (exit_codes.h).  An output named
// "-" is standard output; an output that is the same file as an input or as
// another output refuses the run before anything is written.
#pragma once

#include <string>

namespace qxl {

// info: every course in readable form, then everything the export would
// refuse and every value that would not fit its field.  Returns EXIT_DONE
// when the project can be exported and sent as an AppVar, EXIT_REFUSED when
// it cannot or the file cannot be read.
int runInfo(const std::string& project);

struct ExportOptions {
    std::string project;
    std::string z80Path;     // the assembler source, ZQXLEVEL.Z80 by default
    std::string appVarPath;  // the .8xv file; empty for none
    bool archived = false;   // mark the AppVar as archived in the .8xv
    bool force = false;      // also replace read-only files
};

// export: the same checks and bytes as the editor's "Exportera banor", and
// with appVarPath the AppVar file.  A value that does not fit its field
// refuses the AppVar file only; the source is still written.  Files are only
// ever replaced whole.
int runExport(const ExportOptions& options);

struct RenderOptions {
    std::string project;
    std::string output;  // the PNG file
    int course = 1;      // 1..18, when not all
    bool all = false;    // every course on one sheet
    int scale = 1;       // each pixel becomes scale x scale pixels
    bool force = false;  // also replace a read-only file
};

// render: the editor's course view of one course, or a sheet of all, as PNG.
int runRender(const RenderOptions& options);

// json: the project in its lossless JSON form on standard output.
int runJson(const std::string& project);

// from-json: a JSON form back into a project file; with `force` a read-only
// project file is replaced as well.  Input above MAX_JSON_BYTES is refused.
int runFromJson(const std::string& input, const std::string& project, bool force = false);

// import: an .8xv or .Z80 the export wrote (or another tool made) into a
// project file; the same output rules as from-json.  Notes about records
// that could only be approximated go to standard error as warnings; a
// refused file writes nothing.
int runImport(const std::string& input, const std::string& project, bool force = false);

// What send and receive are told: the project (send: read; receive: the
// project file written from what came back), the .8xv file (send: a ready
// file sent as it is instead of a project; receive: the raw variable kept as
// well), the cable, its port (0: the cable's usual one) and the calculator.
struct LinkOptions {
    std::string project;
    std::string appVarPath;
    std::string cable;           // silverlink, directlink, graylink, tiemu; empty: the one USB cable plugged in
    int port = 0;
    std::string calc = "ti83p";  // ti83p or ti84p
    bool archived = false;       // send: into the archive
    bool force = false;          // receive: also replace read-only files
};

// send: QXLEVEL, built as `export --8xv` builds it (or the --8xv file as it
// is), to the calculator, after asking for its free memory.  EXIT_REFUSED
// with one sentence for every refusal and failure; EXIT_USAGE for a project
// and --8xv both or neither.
int runSend(const LinkOptions& options);

// receive: the calculator's QXLEVEL read back into a project file, and with
// appVarPath also kept as a variable file.
int runReceive(const LinkOptions& options);

}  // namespace qxl
