// Localisation: the system language, the stored choice, fallback to English key by key, labels that
// follow the language, and Format.
#include "ui/lang/LanguageManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../UiFixture.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcher.h"
#include "ui/lang/LocalizedText.h"

namespace uitest {
namespace {

namespace fs = std::filesystem;

// A resource root of its own with a few small language files.
class LanguageManagerTest : public UiFixture {
protected:
    // Each file has gaps on purpose: French lacks only_en and has an empty empty_fr, and no file
    // at all is written for kr. The files are written before any test builds a manager, because
    // the manager loads its texts while it is being built.
    void SetUp() override {
        UiFixture::SetUp();
        root = fs::path(folder->Path()) / "res";
        fs::create_directories(root / "Languages");
        Write("en", R"({"hello": "Hello", "only_en": "English only", "empty_fr": "Not empty", "count": "{0} of {1}"})");
        Write("fr", R"({"hello": "Bonjour", "empty_fr": "", "count": "{0} sur {1}"})");
        // The closing brace is missing, so the text is not valid JSON.
        Write("de", R"({"hello": "Hallo")");  // broken
        Write("ru", R"({"hello": "привет"})");
        engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        // The resource root is process-wide; left as it is, later tests would go on looking in
        // this test's folder.
        engine::Resources::SetRoot({});
        UiFixture::TearDown();
    }
    void Write(const std::string& code, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when Write returns.
        std::ofstream(root / "Languages" / (code + ".json")) << text;
    }
    // A fresh manager, as a new run of the game would build it.
    static LanguageManager& Fresh(const std::string& locale = "en_US.UTF-8") {
        // The order matters: the reset drops the old manager, the locale is set after it, and only
        // then does Instance build a new manager that reads both the locale and the stored choice.
        engine::ProcessState::ResetAll();
        engine::SystemLocale::SetLocaleSource([locale] { return locale; });
        return LanguageManager::Instance();
    }
    // The choice as a run of the game leaves it on disk (a reset forgets what is not saved).
    static void Store(const std::string& code) {
        CPlayerPrefs::SetString(SettingsKeys::LANGUAGE_OPTION, code);
        ASSERT_TRUE(CPlayerPrefs::Save());
    }
    fs::path root;
};

TEST(LanguageCodeTest, SystemLanguagesGiveOfferedCodes) {
    struct Row {
        const char* locale;
        const char* code;
    };
    // Languages that are not offered, such as it, th and nl, give en, and so does the C locale.
    // Chinese is split by region: TW and HK give tw, while CN or no region gives zh. Japanese,
    // Korean and Vietnamese map to jp, kr and vn, which differ from their locale codes.
    const Row rows[] = {
        {"en_GB.UTF-8", "en"}, {"it_IT.UTF-8", "en"}, {"th_TH.UTF-8", "en"}, {"nl_NL", "en"}, {"C", "en"},
        {"zh_CN.UTF-8", "zh"}, {"zh", "zh"},          {"zh_TW.UTF-8", "tw"}, {"zh_HK", "tw"},  {"ja_JP", "jp"},
        {"ko_KR", "kr"},       {"vi_VN", "vn"},       {"ar_SA", "ar"},       {"pt_BR", "pt"},  {"es_MX", "es"},
        {"fr_FR", "fr"},       {"de_AT", "de"},       {"ru_RU", "ru"},       {"tr_TR", "tr"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(LanguageManager::CodeFor(engine::SystemLocale::Parse(row.locale)), row.code);
    }
}

TEST_F(LanguageManagerTest, TheFirstChoiceFollowsTheSystemAndAStoredOneWins) {
    EXPECT_EQ(Fresh("fr_FR.UTF-8").CurrentLang(), "fr");
    EXPECT_EQ(LanguageManager::Instance().Get("hello"), "Bonjour");
    // Nothing has been stored so far, so Italian, which is not offered, ends at English.
    EXPECT_EQ(Fresh("it_IT.UTF-8").CurrentLang(), "en");

    // The stored code differs from the French locale used next, so the result shows which of the
    // two wins.
    Store("ru");
    EXPECT_EQ(Fresh("fr_FR.UTF-8").CurrentLang(), "ru");
    EXPECT_EQ(LanguageManager::Instance().Get("hello"), "привет");
}

TEST_F(LanguageManagerTest, AStoredCodeOutsideTheOfferedOnesReadsAsEnglish) {
    // A language code becomes part of a file name, so only offered codes may pass. Taken as a
    // path, en/../fr would normalise to the French file and answer Bonjour; the check for Hello
    // excludes that.
    for (const char* stored : {"it", "../../etc/passwd", "en/../fr", ""}) {
        SCOPED_TRACE(stored);
        Store(stored);
        LanguageManager& manager = Fresh();
        EXPECT_EQ(manager.CurrentLang(), "en");
        EXPECT_EQ(manager.Get("hello"), "Hello");
    }
}

TEST_F(LanguageManagerTest, TextsFallBackToEnglishKeyByKey) {
    Store("fr");
    LanguageManager& manager = Fresh();
    struct Row {
        const char* key;
        const char* text;
    };
    // With French chosen, a key absent from its file and a key with an empty text both take the
    // English text. A key found in neither file gives an empty string.
    const Row rows[] = {
        {"hello", "Bonjour"}, {"only_en", "English only"}, {"empty_fr", "Not empty"}, {"missing", ""}, {"", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(manager.Get(row.key), row.text);
    }
}

TEST_F(LanguageManagerTest, ABrokenOrMissingFileKeepsEnglishAndSendsNoFinish) {
    for (const char* code : {"de", "kr"}) {  // de is malformed, kr has no file
        SCOPED_TRACE(code);
        Store(code);
        int finished = 0;
        const auto listen = [&finished] {
            Reg::EventDispatcher.AddEventListener(
                AppEventType::LANGUAGE_LOAD_FINISH, EventListener::FromFunction([&finished](AppEvent&) { ++finished; }), 0);
        };
        // Fresh is not used here, because the listener has to be added after the reset and before
        // Instance builds the manager; otherwise the event of the first load could not be counted.
        engine::ProcessState::ResetAll();
        listen();
        engine::LogCapture log;
        LanguageManager& manager = LanguageManager::Instance();
        // The chosen code stays current although its texts could not be loaded; only the texts
        // come from English.
        EXPECT_EQ(manager.CurrentLang(), code);
        EXPECT_FALSE(manager.HasChosenTexts());
        EXPECT_EQ(manager.Get("hello"), "Hello");
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(log.Contains("Languages/", engine::LogLevel::Error));
        // The listener refers to finished, which ends with this round of the loop, so it has to be
        // removed before that.
        Reg::EventDispatcher.RemoveAllEventListeners();
    }
    // A good file sends it.
    Store("fr");
    engine::ProcessState::ResetAll();
    int finished = 0;
    Reg::EventDispatcher.AddEventListener(AppEventType::LANGUAGE_LOAD_FINISH,
                                          EventListener::FromFunction([&finished](AppEvent&) { ++finished; }), 0);
    LanguageManager::Instance();
    // The count is already 1 when Instance returns, so loading and sending the event both happen
    // inside that call.
    EXPECT_EQ(finished, 1);
    Reg::EventDispatcher.RemoveAllEventListeners();
}

TEST_F(LanguageManagerTest, SelectLangSwitchesStoresAndRefreshesLabelsOnce) {
    LanguageManager& manager = Fresh();
    engine::SceneObject* object = engine::SceneObject::Create("Label");
    object->AddComponent<engine::Text>()->SetText("before");
    auto* label = object->AddComponent<LocalizedText>();
    // Set before SetKey, because SetKey writes the label at once and the next check expects HELLO.
    label->toUpper = true;
    label->SetKey("hello");
    EXPECT_EQ(object->GetComponent<engine::Text>()->GetText(), "HELLO");
    int changes = 0;
    manager.OnLanguageChanged().AddListener(std::function<void()>([&changes] { ++changes; }));

    manager.SelectLang("en");
    EXPECT_EQ(changes, 0) << "the current language: nothing";
    manager.SelectLang("ru");
    EXPECT_EQ(changes, 1);
    // Upper-casing has to work on Unicode letters; an ASCII-only conversion would leave the
    // Cyrillic text in lower case.
    EXPECT_EQ(object->GetComponent<engine::Text>()->GetText(), "ПРИВЕТ") << "upper-cased Cyrillic";
    EXPECT_EQ(CPlayerPrefs::GetString(SettingsKeys::LANGUAGE_OPTION, ""), "ru");

    engine::LogCapture log;
    manager.SelectLang("it");
    EXPECT_EQ(manager.CurrentLang(), "ru") << "not offered: ignored";
    EXPECT_TRUE(log.Contains("not an offered language"));
    EXPECT_EQ(changes, 1);

    // The key is in neither the Russian nor the English file, so there is no text to write, not
    // even an empty one.
    label->SetKey("missing");
    EXPECT_EQ(object->GetComponent<engine::Text>()->GetText(), "ПРИВЕТ") << "no text: the label keeps its own";
    engine::SceneObject::Destroy(object);
    manager.SelectLang("fr");  // a destroyed label is no longer called
    // Only the switches to ru and fr count; the repeated en and the refused it added nothing.
    EXPECT_EQ(changes, 2);
}

TEST(LocalizedTextFormatTest, NumberedPlaceholdersAreReplacedAndTheRestKept) {
    struct Row {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
    };
    // A placeholder is replaced only when its number has an argument: {2} stays with two
    // arguments, {-1} stays, and {00} reads as 0. In {{0}} just the inner part is replaced, which
    // leaves one pair of braces. The argument {1} comes out as it is, since the pattern is passed
    // over once.
    const Row rows[] = {
        {"{0} of {1}", {"3", "5"}, "3 of 5"},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"Speed-ups today: {0}", {}, "Speed-ups today: {0}"},
        {"{0} and {2}", {"x", "y"}, "x and {2}"},
        {"{ {x} }{", {"a"}, "{ {x} }{"},
        {"{0", {"a"}, "{0"},
        {"{{0}}", {"a"}, "{a}"},
        {"{0}", {"{1}", "b"}, "{1}"},  // replacements are not scanned again
        {"{-1} {00}", {"a"}, "{-1} a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        EXPECT_EQ(LocalizedText::FormatPattern(row.pattern, row.args), row.out);
    }
    EXPECT_EQ(LocalizedText::Format("", {"a"}), "");
    EXPECT_EQ(LocalizedText::Text(""), "");
}

}  // namespace
}  // namespace uitest
