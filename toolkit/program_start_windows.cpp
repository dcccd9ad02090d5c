// The Windows side of a program's start (program_start.h).
#include "toolkit/program_start.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

namespace qxl {

namespace {

std::string utf8Of(const wchar_t* wide)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return "";
    std::string utf8(static_cast<std::size_t>(n - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, &utf8[0], n, nullptr, nullptr);
    return utf8;
}

}  // namespace

ProgramArguments::ProgramArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        arguments_.assign(argv, argv + argc);
    } else {
        for (int i = 0; i < count; i++) arguments_.push_back(utf8Of(wide[i]));
        LocalFree(wide);
    }
    for (std::string& a : arguments_) {
        for (char& c : a)
            if (c == '\\') c = '/';
        pointers_.push_back(a.c_str());
    }
    pointers_.push_back(nullptr);
}

void useUtf8CharacterType() {}

void useByteStandardStreams()
{
    // A GUI program started from a console has no standard handles of its
    // own: it writes to that console (its --help, its messages).
    if (GetStdHandle(STD_ERROR_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void reportBrokenPipes() {}

}  // namespace qxl
