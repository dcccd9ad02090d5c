// ASCII character classes for reading assembler text.  Unlike <cctype> they
// do not depend on the locale (a letter is A-Z or a-z, whatever the locale
// says of the bytes above 127) and they cost no library call.
#pragma once

namespace qxl {

inline bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter, digit or '_': the characters of labels and number tokens.
inline bool isWordChar(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '_';
}

inline char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace qxl
