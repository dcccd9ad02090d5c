// The system's calls for the files the user names, behind one interface:
// paths are UTF-8 everywhere in the program, which POSIX systems take as
// they are and Windows only through its UTF-16 calls.  native_file.cpp is
// the POSIX implementation, native_file_windows.cpp the Windows one.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace qxl {

// Opens `path` for reading in binary.  Returns the descriptor, or -1 with
// errno set.
int openToRead(const std::string& path);
// openToRead, but on POSIX the open never waits (a FIFO without a writer)
// and never takes a terminal, and reads do not wait either.
int openToReadWithoutWaiting(const std::string& path);

// stat(2) of `path`, links followed.  0, or -1 with errno set.
int statPath(const std::string& path, struct stat* st);

// fopen(3) of `path`; null with errno set.
std::FILE* openFile(const std::string& path, const char* mode);

// The names in directory `dir` (not "." and ".."); empty when it cannot be
// read.
std::vector<std::string> directoryEntries(const std::string& dir);

// Which file a path or an open descriptor is: equal for two names of the
// same file, whatever the names.
struct FileIdentity {
    bool known = false;
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity& o) const { return known && o.known && volume == o.volume && index == o.index; }
};
FileIdentity identityOfPath(const std::string& path);
FileIdentity identityOfDescriptor(int fd);

// Whether `path` is whole (/x/y, and on Windows C:/x or //server/share)
// rather than relative to the current directory.
bool isAbsolutePath(const std::string& path);

// The process's current directory, with '/' between its parts on every
// system (Windows takes '/' too); "" when the system cannot say.
std::string workingDirectory();

// Makes `dir` the current directory.  False with errno set.
bool changeDirectory(const std::string& dir);

// The running program's file (/proc/self/exe, or what Windows says), or ""
// where the system does not tell.
std::string runningProgramFile();

#ifdef _WIN32
// UTF-8 to the UTF-16 Windows' calls take, and back.  Bytes that are not
// UTF-8 become U+FFFD.
std::wstring toWide(const std::string& utf8);
std::string fromWide(const std::wstring& wide);
#endif

}  // namespace qxl
