// The play driver: scripts read whole before anything runs, presses that reach the button a player
// would press, covered and ambiguous targets refused with the reason, and the game's loop played through.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/PlayScript.h"
#include "engine/core/Log.h"
#include "tests/engine/TempFolder.h"
#include "tests/content/PlayQuietly.h"

namespace {

// Fixture for tests that run whole scripts: Play() writes and runs one, and StartPresses() reads
// the analytics file that the run left in its data folder. The two meet only through the `data`
// name, so a count covers each run made in that folder so far. Tests that compare counts between
// runs give each run its own name.
class PlayScriptTest : public ::testing::Test {
protected:
    using Played = playtest::Played;
    // The script file is overwritten on each call, while the save under `data` stays for the next
    // call with the same name. The temporary stream is destroyed at the end of its statement, so
    // the text is flushed and the file closed before the driver opens it.
    Played Play(const std::string& script, const std::string& data = "data") {
        const std::string file = folder.File("script.play");
        std::ofstream(file) << script;
        return playtest::PlayQuietly(file, folder.File(data));
    }
    // How many times the home page's start button went off (its analytics event).
    int StartPresses(const std::string& data = "data") const {
        // If the run never wrote an analytics file the stream fails to open, the loop body is
        // skipped and the count is 0.
        std::ifstream in(folder.File(data) + "/analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            // This is a match on raw text, not on parsed JSON: it relies on category coming
            // directly before action, with no spaces between them.
            if (line.find("\"category\":\"home\",\"action\":\"battle\"") != std::string::npos) ++count;
        }
        return count;
    }

    engine::testing::TempFolder folder{"play"};
};

}  // namespace

// The table goes straight to Parse, one fault per script; the end of the test then sends a bad
// script through Run, to see that the error reaches the output and that no save appears.
TEST_F(PlayScriptTest, ABadLineNamesTheFileLineAndStepAndNothingIsPlayed) {
    struct Row {
        const char* script;
        int line;
        const char* reason;
    };
    const std::vector<Row> rows = {
        {"fly away\n", 1, "unknown step \"fly\""},
        {"# a comment\n\ntap\n", 3, "tap takes one target"},
        {"tap \"Battle\n", 1, "a quote is not closed"},
        {"wait 2x\n", 1, "\"2x\" is not a duration"},
        {"wait 1.5f\n", 1, "\"1.5f\" is not a duration"},
        {"expect Begin\n", 1, "expect needs a quoted, non-empty text"},
        {"expect \"Begin\" inside 2s\n", 1, "expected \"within\""},
        {"expect \"Begin\" within soon\n", 1, "\"soon\" is not a duration"},
        {"screenshot home.jpg\n", 1, "the file must end in .png"},
        {"drag startBtn\n", 1, "drag takes two targets"},
        {"dump now\n", 1, "dump takes nothing"},
        {"tap \"\"\n", 1, "the target is empty"},
        {"wait 1s\nhold startBtn 1s 2s\n", 2, "takes a target and a duration"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        std::string error;
        EXPECT_FALSE(PlayScript::Parse("s.play", row.script, &error).has_value());
        const std::string where = "s.play:" + std::to_string(row.line) + ": ";
        // rfind with position 0 can match only at the start, so this is a prefix test: the message
        // has to begin with, say, "s.play:3: ". The reason may stand anywhere after it.
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
    }
    // Through Run: exit 2 before the game starts (no save is made).
    const Played played = Play("wait 1s\ntap\n");
    // The first line of this script is valid, so a driver that ran steps as it read them would
    // already have waited a second before meeting the bad second line.
    EXPECT_EQ(played.status, PlayScript::EXIT_STEP_FAILED);
    EXPECT_NE(played.err.find("script.play:2: tap: tap takes one target"), std::string::npos) << played.err;
    // The save file is looked for by trying to open it: a stream on a file that does not exist is
    // not good().
    std::ifstream save(folder.File("data") + "/main2");
    EXPECT_FALSE(save.good()) << "nothing was played";
}

TEST_F(PlayScriptTest, AGoodScriptParsesToItsSteps) {
    std::string error;
    const auto steps = PlayScript::Parse("s.play",
                                         "tap \"Battle\"\nhold HomePage/startBtn 30f\nwait 2s\n"
                                         "expect \"say \\\"hi\\\"\" within 10s\nscreenshot a.png\ndump\n",
                                         &error);
    // An assertion that ends the test, because the lines below dereference the optional and index
    // its six steps.
    ASSERT_TRUE(steps.has_value()) << error;
    ASSERT_EQ(steps->size(), 6u);
    EXPECT_TRUE((*steps)[0].targets[0].byText);
    EXPECT_EQ((*steps)[0].targets[0].value, "Battle");
    EXPECT_FALSE((*steps)[1].targets[0].byText);
    // A duration keeps its number in `amount` and its unit in `frames`: "30f" gives 30 with the
    // flag set, whereas "2s" below gives 2.0.
    EXPECT_TRUE((*steps)[1].frames);
    EXPECT_DOUBLE_EQ((*steps)[1].amount, 30.0);
    EXPECT_DOUBLE_EQ((*steps)[2].amount, 2.0);
    // After the C++ escapes the script reads "say \"hi\"" with backslashes before the inner
    // quotes; the parser has to drop those backslashes and not end the text at the first inner
    // quote.
    EXPECT_EQ((*steps)[3].text, "say \"hi\"");
    EXPECT_DOUBLE_EQ((*steps)[3].amount, 10.0);
    EXPECT_EQ((*steps)[4].line, 5);
}

// The quotes inside the second target are part of the script: they make it a search by visible
// text, while the bare form is an object path.
TEST_F(PlayScriptTest, APathAndATextPressTheSameButtonOnce) {
    for (const char* target : {"HomePage/startBtn", "\"Battle\""}) {
        SCOPED_TRACE(target);
        // Each form plays in its own folder. In a shared one the second run would add to the first
        // run's analytics and the count would be 2.
        const std::string data = target[0] == '"' ? "by-text" : "by-path";
        const Played played = Play(std::string("expect \"Begin\" within 5s\ntap ") + target + "\nwait 10f\n", data);
        EXPECT_EQ(played.status, 0) << played.err;
        EXPECT_EQ(StartPresses(data), 1);
    }
}

// Four runs, each ending in a different way: a covered button, a text with several matches, a
// label that ignores the tap, and a text that never appears.
TEST_F(PlayScriptTest, ACoveredTapAndAnAmbiguousTextFailWithTheReason) {
    // The settings dialog covers the start button.
    Played covered = Play("expect \"Begin\" within 5s\ntap settingBtn\nwait 1s\ntap startBtn\n");
    EXPECT_EQ(covered.status, PlayScript::EXIT_STEP_FAILED);
    EXPECT_NE(covered.err.find("HomePage/startBtn is covered by "), std::string::npos)
        << covered.err;
    // The failing step is the fourth one, so the earlier tap on settingBtn went through and it is
    // the dialog it opened that blocks startBtn.
    EXPECT_NE(covered.err.find(":4: tap startBtn: "), std::string::npos) << covered.err;
    EXPECT_NE(covered.err.find("SettingDialog"), std::string::npos) << covered.err;
    EXPECT_EQ(StartPresses(), 0);

    // "e" is in Begin, Battle and Settings: the matches are listed.
    Played ambiguous = Play("expect \"Begin\" within 5s\ntap \"e\"\n", "ambiguous");
    EXPECT_EQ(ambiguous.status, PlayScript::EXIT_STEP_FAILED);
    EXPECT_NE(ambiguous.err.find(":2: tap \"e\": \"e\" is ambiguous:"), std::string::npos) << ambiguous.err;
    // Naming the full path of each match lets a script writer pick one and use it as an
    // unambiguous target.
    EXPECT_NE(ambiguous.err.find("/HomePage/startBtn"), std::string::npos) << ambiguous.err;
    EXPECT_NE(ambiguous.err.find("/HomePage/settingBtn"), std::string::npos) << ambiguous.err;

    // A label that takes no presses is not covered by the page under it.
    Played label = Play("expect \"Begin\" within 5s\ntap \"Begin\"\nwait 10f\n", "label");
    EXPECT_EQ(label.status, 0) << label.err;
    // Status 0 alone would not tell a harmless tap from one that fell through to the start button,
    // so the press count is checked too.
    EXPECT_EQ(StartPresses("label"), 0);

    // A limit of five frames keeps the failure quick. This run reuses the default folder of the
    // covered run, which does no harm as no presses are counted after it.
    Played missing = Play("expect \"Nowhere\" within 5f\n");
    EXPECT_EQ(missing.status, PlayScript::EXIT_STEP_FAILED);
    EXPECT_NE(missing.err.find(":1: expect \"Nowhere\" within 5f: no visible text contains \"Nowhere\""),
              std::string::npos)
        << missing.err;
}

// One script plays two battles and dumps the screen twice, at the first result and 30 frames after
// Continue; the checks then read both dumps from the one output string.
TEST_F(PlayScriptTest, TheFlowGoesFromStartUpThroughABattleIntoTheNext) {
    const Played played = Play(
        "expect \"Begin\" within 5s\n"
        "wait 1s\n"
        "tap \"Heroes\"\n"
        "expect \"Lv.1\" within 2s\n"  // the starting hero's card
        "wait 1s\n"
        "tap \"Home\"\n"
        "wait 1s\n"
        "tap \"Battle\"\n"
        "expect \"Continue\" within 120s\n"
        "dump\n"
        "tap \"Continue\"\n"
        "wait 30f\n"
        "dump\n"
        "tap \"Battle\"\n"  // the second level starts from the HUD's battle button
        "expect \"Continue\" within 120s\n");
    // If a step failed, the later dumps would be absent and the checks below would only add noise,
    // so the test stops here with the driver's error.
    ASSERT_EQ(played.status, 0) << played.err;
    // The result dialog showed the outcome and Continue; then the next battle of the chapter, without
    // the dialog, and its own result.
    EXPECT_TRUE(played.out.find("[text \"Victory\"]") != std::string::npos ||
                played.out.find("[text \"Defeat\"]") != std::string::npos)
        << played.out;
    EXPECT_NE(played.out.find("continueBtn [button]"), std::string::npos) << played.out;
    // The order of the output is what is tested: find the result dialog, then a line after it that
    // starts with "Battle", then make sure the dialog does not occur again from there on. The
    // leading newline keeps "Battle" inside another line, such as a button's text, from matching.
    const std::size_t first = played.out.find("GameEndDialog");
    ASSERT_NE(first, std::string::npos) << played.out;
    const std::size_t second = played.out.find("\nBattle", first);
    ASSERT_NE(second, std::string::npos) << played.out;
    EXPECT_EQ(played.out.find("GameEndDialog", second), std::string::npos) << "the result went with the battle";
    // The script taps "Battle" twice, but only the tap on the home page logs this event; a count
    // of 2 would mean that Continue had led back home.
    EXPECT_EQ(StartPresses(), 1) << "the next battle came from continue, not from home";
}
