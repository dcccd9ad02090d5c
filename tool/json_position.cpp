// Byte offsets to lines and columns.
#include "tool/json_position.h"

namespace qxl {

TextPosition positionInText(const std::string& text, std::size_t position)
{
    // Everything before the character the parser stopped at.
    std::size_t before = position == 0 ? 0 : position - 1;
    if (before > text.size()) before = text.size();
    TextPosition p{1, 1};
    for (std::size_t i = 0; i < before; i++) {
        if (text[i] == '\n') {
            p.line++;
            p.column = 1;
        } else {
            p.column++;
        }
    }
    return p;
}

}  // namespace qxl
