// Upper-casing of UTF-8 labels.
#include <gtest/gtest.h>

#include "engine/core/TextCase.h"

namespace {

TEST(TextCaseTest, UpperCasesEveryCasedScriptAndKeepsTheRest) {
    struct Row {
        const char* name;
        const char* in;
        const char* out;
    };
    // Greek shows that the mapping need not be reversible: the final sigma ς becomes the ordinary
    // capital Σ. Scripts without letter case must come back byte for byte.
    const Row rows[] = {
        {"ascii", "Start battle 2!", "START BATTLE 2!"},
        {"french", "élève à l'école", "ÉLÈVE À L'ÉCOLE"},
        {"german keeps the sharp s", "größe", "GRÖßE"},  // one letter stays one letter
        {"spanish", "señor", "SEÑOR"},
        {"portuguese", "ação", "AÇÃO"},
        {"turkish", "ığüşöç", "IĞÜŞÖÇ"},
        {"vietnamese", "tiếng việt ơư đ", "TIẾNG VIỆT ƠƯ Đ"},
        {"russian", "привет ёж", "ПРИВЕТ ЁЖ"},
        {"greek", "αβγ ς ά", "ΑΒΓ Σ Ά"},
        {"chinese unchanged", "英雄宝箱", "英雄宝箱"},
        {"arabic unchanged", "صندوق الأبطال", "صندوق الأبطال"},
        {"thai unchanged", "กล่องฮีโร่", "กล่องฮีโร่"},
        {"korean unchanged", "영웅 상자", "영웅 상자"},
        {"full width", "ａｂｃ", "ＡＢＣ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(engine::TextCase::ToUpper(row.in), row.out);
    }
}

TEST(TextCaseTest, BrokenUtf8IsCopiedAsItIs) {
    // The literal is split because a hex escape takes every hex digit after it, so "\xFFc" would
    // be read as one number. C3 lacks its second byte, FF never occurs in UTF-8, and E4 B8 lacks a
    // third byte.
    const std::string broken = std::string("ab\xC3") + "\xFF" + "c\xE4\xB8";
    EXPECT_EQ(engine::TextCase::ToUpper(broken), std::string("AB\xC3") + "\xFF" + "C\xE4\xB8");
    // C0 AF would decode to 2F, a slash, which UTF-8 allows in one byte only.
    EXPECT_EQ(engine::TextCase::ToUpper(std::string("\xC0\xAF")), std::string("\xC0\xAF")) << "overlong form";
}

}  // namespace
