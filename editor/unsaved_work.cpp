// The saved state, the recovery file that follows the unsaved one, and the
// ends of the program that must leave the right files behind.
#include "editor/unsaved_work.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include "editor/window_title.h"
#include "model/project_file.h"
#include "toolkit/backend.h"
#include "toolkit/graphics.h"

namespace qxl {

namespace {

struct WorkState {
    std::string name;           // of the last save or load
    std::string savedBytes;     // the project at that save or load
    std::string finishedBytes;  // the project after the last finished command
    std::string recordedBytes;  // what the recovery file holds; empty: no file
    // Until the editor has its first project (the start-up questions and the
    // size of a new course 1) there is nothing that could be unsaved.
    bool tracking = false;
    bool failureReported = false;
};

WorkState& state()
{
    static WorkState s;
    return s;
}

std::string currentDirectory()
{
    std::string dir(4096, '\0');
    while (::getcwd(&dir[0], dir.size()) == nullptr) {
        if (errno != ERANGE || dir.size() > (1u << 20)) return "";
        dir.resize(dir.size() * 2);
    }
    dir.resize(std::char_traits<char>::length(dir.c_str()));
    return dir;
}

void writeRecovery(const std::string& bytes)
{
    WorkState& s = state();
    RecoveryRecord record;
    record.writtenAt = static_cast<std::int64_t>(std::time(nullptr));
    record.projectName = s.name;
    record.workingDirectory = currentDirectory();
    record.projectBytes = bytes;
    std::string error;
    if (recoveryStore().write(record, &error)) {
        s.recordedBytes = bytes;
        s.failureReported = false;
    } else if (!s.failureReported && recoveryStore().isOpen()) {
        std::fprintf(stderr, "qxledit: cannot keep the unsaved work in %s: %s\n", recoveryStore().ownPath().c_str(),
                     error.c_str());
        s.failureReported = true;
    }
}

void discardRecovery()
{
    WorkState& s = state();
    if (s.recordedBytes.empty()) return;
    recoveryStore().discard();
    s.recordedBytes.clear();
}

}  // namespace

RecoveryStore& recoveryStore()
{
    static RecoveryStore store;
    return store;
}

void startUnsavedWork()
{
    std::string error;
    if (!recoveryStore().open(recoveryDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")), &error))
        std::fprintf(stderr, "qxledit: unsaved work will not be kept: %s\n", error.c_str());
}

void markSaved(const Project& project, const std::string& name)
{
    markSaved(project, name, serializeProject(project));
}

void markSaved(const Project& project, const std::string& name, const std::string& savedBytes)
{
    WorkState& s = state();
    s.tracking = true;
    s.name = name;
    s.savedBytes = savedBytes;
    s.finishedBytes = serializeProject(project);
    if (s.finishedBytes == s.savedBytes) discardRecovery();
}

void markRestored(const Project& project, const std::string& name)
{
    WorkState& s = state();
    s.tracking = true;
    s.name = name;
    // No project's bytes are empty: the restored work counts as unsaved.
    s.savedBytes.clear();
    s.finishedBytes = serializeProject(project);
}

bool hasUnsavedChanges(const Project& project)
{
    return state().tracking && serializeProject(project) != state().savedBytes;
}

void afterCommand(const Project& project)
{
    WorkState& s = state();
    if (!s.tracking) return;
    s.finishedBytes = serializeProject(project);
    if (s.finishedBytes == s.savedBytes) {
        discardRecovery();
    } else if (s.finishedBytes != s.recordedBytes) {
        writeRecovery(s.finishedBytes);
    }
    backendSetTitle(windowTitle(s.name, s.finishedBytes != s.savedBytes).c_str());
}

void keepWorkOnSignal(Project& project)
{
    WorkState& s = state();
    if (s.tracking && s.finishedBytes != s.savedBytes) {
        // Written again even when it already stands: an earlier write may
        // have failed, and this is the last chance.
        writeRecovery(s.finishedBytes);
    } else {
        endUnsavedWork();
    }
    project.clear();
    closegraph();
}

void endUnsavedWork()
{
    recoveryStore().close();
    state().recordedBytes.clear();
}

}  // namespace qxl
