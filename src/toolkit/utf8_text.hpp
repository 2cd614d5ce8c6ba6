#pragma once
// Program text is UTF-8, but carets and wrapping count characters (code
// points); these edit a text by character positions.
#include <string>
#include <string_view>

namespace toolkit {

int CharacterCount(std::string_view text);
// The first count characters.
std::string FirstCharacters(std::string_view text, int count);
// The text without the characters from..to-1.
std::string EraseCharacters(std::string_view text, int from, int to);
// The text with a character inserted before position.
std::string InsertCharacter(std::string_view text, int position, int code_point);
std::string EncodeCharacter(int code_point);

}  // namespace toolkit
