// What must hold for any byte string handed to the project-file reader,
// shared by the fuzzer and the corpus test.
#pragma once

#include <string>

namespace qxl {

// Parses `bytes` and checks: the result is Loaded, WrongVersion (exactly when
// the string is empty or starts with a byte other than 0) or Damaged; a
// refusal leaves the table empty; a loaded table has no gaps, and writing it
// again gives the bytes that were read, with every non-zero link as 1, and no
// bytes were left over unless all 18 courses were read.  Releases everything
// it parsed.  Returns "" when all holds, otherwise what failed.
std::string checkProjectBytes(const std::string& bytes);

// `bytes` with the link of every complete record (after the version byte)
// set to 01 00 00 00 when it is non-zero; zero links and anything else stay.
std::string normaliseLinks(const std::string& bytes);

}  // namespace qxl
