// A fresh directory for a test's files, made under the system's temporary
// directory and removed with everything in it when the test is done; while
// it is entered it is also the current directory.  Every test of tests/ and
// tool/tests/ that needs files of its own takes one of these.
#pragma once

#include <string>

namespace qxl {

class ScratchDir {
public:
    // Makes TMPDIR/LABEL-XXXXXX (/tmp without TMPDIR).  On failure path()
    // is empty: a fixture asserts made() before it uses the directory.
    explicit ScratchDir(const std::string& label = "qxl-test");
    // Leaves the directory if it was entered, then removes it, unless that
    // was done already.  Only the process that made it removes it, so that
    // a death test's child, which ends through exit, leaves it in place.
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    bool made() const { return !path_.empty(); }
    // The directory, and a path inside it.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Makes the directory the current one until leave() or the end.
    // Returns false (and stays where it is) when it cannot.
    bool enter();
    // Goes back to the directory that was current at enter().  Returns
    // whether it could; true when the directory was not entered.
    bool leave();
    // Removes the directory and everything in it now (leaving it first).
    // Returns whether it is gone.
    bool remove();

private:
    std::string path_;
    std::string previous_;  // the current directory before enter(), if entered
    int owner_;             // the process that made it
};

}  // namespace qxl
