#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Texts are measured with the headless estimate: half the font size per Latin letter, line height
// 1.2 x the size.
class TextTest : public testing::UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        Screen::SetSize(400, 400);
        canvas = MakeCanvas("Canvas");
        RectTransform* rect = MakeRect("Label", canvas->GetSceneObject(), {0, 0}, {100, 50});  // 150..250 x 175..225
        text = rect->GetSceneObject()->AddComponent<Text>();
        text->SetFontSize(20);  // 10 units per letter, lines of 24
    }
    std::vector<DrawTextRun> Runs() {
        Canvas::ForceUpdateCanvases();
        DrawList list;
        Canvas::BuildDrawList(list);
        std::vector<DrawTextRun> runs;
        for (const DrawCommand& c : list.Commands()) runs.insert(runs.end(), c.runs.begin(), c.runs.end());
        return runs;
    }
    Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, RichTextTagsColourRunsAndUnknownTagsShowAsWritten) {
    struct Row {
        const char* source;
        std::vector<std::string> texts;
        std::vector<glm::vec4> colors;
    };
    const glm::vec4 white(1.f), red(1, 0, 0, 1), custom(1.f, 0.f, 128 / 255.f, 1.f);
    const Row rows[] = {
        {"<color=red>12</color> /30", {"12", " /30"}, {red, white}},
        {"<color=#FF0080>a</color>b", {"a", "b"}, {custom, white}},
        {"<color=nocolour>a</color>", {"<color=nocolour>a", "</color>"}, {white, white}},
        {"a<b>c</b>", {"a", "c"}, {white, white}},
        {"</color>x<", {"</color>x<"}, {white}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        std::vector<TextSpan> spans = Text::Parse(row.source, true, white, 20, false, false);
        std::vector<std::string> texts;
        std::vector<glm::vec4> colors;
        for (const TextSpan& s : spans) {
            texts.push_back(s.text);
            colors.push_back(s.color);
        }
        // Adjacent spans of one style may come split; compare the joined text per colour change instead.
        std::vector<std::string> joined;
        std::vector<glm::vec4> joinedColors;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!joined.empty() && joinedColors.back() == colors[i]) {
                joined.back() += texts[i];
            } else {
                joined.push_back(texts[i]);
                joinedColors.push_back(colors[i]);
            }
        }
        std::vector<std::string> expectedJoined;
        std::vector<glm::vec4> expectedColors;
        for (std::size_t i = 0; i < row.texts.size(); ++i) {
            if (!expectedJoined.empty() && expectedColors.back() == row.colors[i]) {
                expectedJoined.back() += row.texts[i];
            } else {
                expectedJoined.push_back(row.texts[i]);
                expectedColors.push_back(row.colors[i]);
            }
        }
        EXPECT_EQ(joined, expectedJoined);
        EXPECT_EQ(joinedColors, expectedColors);
    }
    text->SetSupportRichText(false);
    text->SetText("<color=red>x</color>");
    EXPECT_EQ(text->PlainText(), "<color=red>x</color>") << "tags are plain text without rich text";
}

TEST_F(TextTest, WrapsBetweenWordsAlignsAndTruncatesLinesThatDoNotFit) {
    text->SetText("aaa bbb ccc");  // 30 units a word, 10 a space: two words fit in 100
    text->SetAlignment(TextAnchor::UpperLeft);
    std::vector<DrawTextRun> runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "aaa bbb ");
    EXPECT_EQ(runs[0].topLeft, glm::vec2(150, 225));
    EXPECT_EQ(runs[1].text, "ccc");
    EXPECT_EQ(runs[1].topLeft, glm::vec2(150, 201));

    // A third line does not fit the 50 units of height: truncated, unless overflow is allowed.
    text->SetText("aaa bbb ccc ddd eee");
    EXPECT_EQ(Runs().size(), 2u);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(Runs().size(), 3u);

    // Without wrapping one line runs past the rect; centred, it sticks out on both sides.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("aaaa bbbb ccc");
    runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].topLeft.x, 200 - 65);
    EXPECT_FLOAT_EQ(runs[0].topLeft.y, 200 + 12);

    // Line breaks and CJK: every wide character may start a line.
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetText("\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c\xe4\xbd\xa0\xe5\xa5\xbd");  // six 20-unit characters
    runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text.size(), 15u) << "five characters on the first line";
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(40);
    struct Row {
        const char* source;
        int size;
    };
    const Row rows[] = {
        {"ab", 40},        // 2 x 20 = 40 wide, 48 high: fits at the largest size
        {"abcd", 40},      // one word of 80 units: fits 100 at size 40, 48 high
        {"abcdef", 33},    // a word cannot wrap: 6 x 16.5 = 99 <= 100
        {"aaaa bbbb cccc dddd", 20},  // two lines of two 40-unit words, 48 high; at 21 the lines need 50.4
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        text->SetText(row.source);
        EXPECT_EQ(text->ResolvedFontSize(), row.size);
    }
    text->SetText(std::string(400, 'a').replace(100, 1, " ").replace(200, 1, " ").replace(300, 1, " "));
    EXPECT_EQ(text->ResolvedFontSize(), 8) << "the minimum when nothing fits";
}

}  // namespace
}  // namespace engine
