#pragma once
// [SECTION] TextCase
// Upper-casing of UTF-8 text the way labels show it, independent of the C locale: ASCII, accented
// Latin (Latin-1, Latin Extended-A, the Vietnamese letters), Greek, Cyrillic and full-width Latin.
// One code point maps to one code point (the sharp s stays as it is), so the text keeps its shape;
// caseless scripts (Chinese, Japanese, Korean, Arabic, Thai) and anything unknown pass unchanged, and
// bytes that are not valid UTF-8 are copied as they are.

#include <string>
#include <string_view>

namespace engine {

class TextCase {
public:
    static std::string ToUpper(std::string_view utf8);
    static char32_t ToUpper(char32_t codePoint);
};

}  // namespace engine
