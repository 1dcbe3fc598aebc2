// Tokens of the library's textual values ("1,2,3,4", "Name=Value", "(a:b)"). Each call cuts the
// first token from the front of `text`, consumes the delimiter that ended it and trims blanks
// from both the token and what is left. Texts of any length are handled.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace te {

using TteCharSet = std::bitset<256>;

// Blank, "(", ")", ",", ":", ";" and "=".
std::string GetToken(std::string& text);
// Ends at the first character that occurs in `delimiters`.
std::string GetToken(std::string& text, std::string_view delimiters);
std::string GetToken(std::string& text, const TteCharSet& delimiters);

// Removes characters up to and including the space from both ends.
std::string TrimBlanks(std::string_view text);

}  // namespace te
