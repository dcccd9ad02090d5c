// Turning a parser's byte position into the line and column a person looks
// for in an editor.
#pragma once

#include <cstddef>
#include <string>

namespace qxl {

struct TextPosition {
    int line;    // from 1
    int column;  // from 1, in bytes
};

// The line and column of the byte at 1-based `position` in `text`, as the
// JSON parser counts it (it counts the character it stopped at).  A position
// past the end names the place just after the last character.
TextPosition positionInText(const std::string& text, std::size_t position);

}  // namespace qxl
