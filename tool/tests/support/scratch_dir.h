// A fresh directory for a test's files, removed with everything in it when
// the test ends.
#pragma once

#include <string>

namespace qxl {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The directory, and a path inside it.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);

// Writes `data` to `path`, replacing it; returns whether it worked.
bool writeFile(const std::string& path, const std::string& data);

}  // namespace qxl
