// The theme registry over a theme list the test writes, and the two display components following the
// current chapter and CHANGE_THEME.

#include "meta/theme/ThemeManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/settings/KVStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteManifest.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "meta/theme/ThemeDisplayModel.h"
#include "meta/theme/ThemeDisplayUI.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

// The two entries spell themeType differently on purpose, one as the name "GrassArena" and one as
// the number 2; the first test expects them to read as GrassArena and SnowArena, so the loader has
// to take both forms.
const char* const TWO_THEMES = R"({"context": [
  {"id": 1, "price": 0, "sku": "", "themeType": "GrassArena", "source": "Free"},
  {"id": 2, "price": 1.5, "sku": "snow", "themeType": 2, "source": "Iap"}]})";

// The registry reads the theme list and the stored ids when it is first asked for, so a test
// writes its own list or ids before its first ThemeManager::Instance() call. Anything written
// later would not show in the expected values.
class ThemeManagerTest : public GameDbFixture {
protected:
    void SetUp() override {
        // Runs before the database fixture opens, so that this test builds its own ThemeManager
        // instead of meeting one from an earlier test; TearDown resets again as its last step.
        engine::ProcessState::ResetAll();
        GameDbFixture::SetUp();
        KVStorage::Open();
        // This is the default list. A test that needs another one overwrites the same path before
        // it asks for the manager.
        WriteResource("Config/tme_actcfg.json", TWO_THEMES);
    }
    void TearDown() override {
        GameDbFixture::TearDown();
        engine::ProcessState::ResetAll();
    }
    // Keeps the order of the themes, so comparing the result checks the order of unlocking as well
    // as the members.
    static std::vector<int> Ids(const std::vector<ThemeInfo>& themes) {
        std::vector<int> ids;
        for (const ThemeInfo& t : themes) ids.push_back(t.id);
        return ids;
    }
};

TEST_F(ThemeManagerTest, ThemesByIdFallBackToThemeOneAndAFreshInstallHasThemeOneSelectedAndUnlocked) {
    int announced = 0, announcedId = 0;
    // The listener has to be in place before the Instance() call below, because building the
    // registry is what announces the selected theme; added afterwards it would count 0.
    EventListener listener = EventListener::FromFunction([&](AppEvent& evt) {
        ++announced;
        announcedId = evt.GetValue<ThemeInfo>().id;
    });
    Reg::EventDispatcher.AddEventListener(AppEventType::CHANGE_THEME, listener, 0);
    ThemeManager& themes = ThemeManager::Instance();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(announcedId, 1);
    struct Row {
        int id, expected;
        // Ids 9 and 0 are not in the list, and both come back as theme 1 with its GrassArena type.
        // A lookup therefore gives a usable theme for an unknown id, and the caller has to compare
        // ids to notice the fallback.
        SceneThemeType type;
    } rows[] = {{1, 1, SceneThemeType::GrassArena}, {2, 2, SceneThemeType::SnowArena}, {9, 1, SceneThemeType::GrassArena}, {0, 1, SceneThemeType::GrassArena}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(themes.GetThemeInfoById(row.id).id, row.expected);
        EXPECT_EQ(themes.GetThemeInfoById(row.id).themeType, row.type);
    }
    EXPECT_EQ(themes.GetThemeInfoById(2).sourceType, ThemeSourceType::Iap);
    EXPECT_FLOAT_EQ(themes.GetThemeInfoById(2).price, 1.5f);
    EXPECT_EQ(themes.SelectedTheme().id, 1);
    EXPECT_EQ(Ids(themes.UnlockThemes()), std::vector<int>{1});
    // The listener holds references to two locals of this test, so it must leave the dispatcher
    // before they go out of scope.
    Reg::EventDispatcher.RemoveEventListener(AppEventType::CHANGE_THEME, listener);
}

TEST_F(ThemeManagerTest, StoredSelectionAndUnlockedIdsKeepOnlyKnownThemes) {
    KVStorage::SetInt(ThemeManager::selectedThemeSaveKey, 2);
    KVStorage::SetIntList(ThemeManager::unlockThemesSaveKey, {3, 2});
    ThemeManager& themes = ThemeManager::Instance();
    EXPECT_EQ(themes.SelectedTheme().id, 2);
    EXPECT_EQ(Ids(themes.UnlockThemes()), std::vector<int>{2}) << "theme 3 is not in the list";
    // Theme 1 is unlocked by default on a fresh install alone. Here a stored list exists, so theme
    // 1 stays locked although it is the fallback for lookups.
    EXPECT_FALSE(themes.IsUnlockTheme(1));
    // The first call appends 1 behind 2. The second finds it already unlocked and the third names
    // an unknown theme, so neither changes the list: {2} becomes {2, 1} and stays so.
    themes.TryUnlockTheme(1);
    themes.TryUnlockTheme(1);
    themes.TryUnlockTheme(7);
    EXPECT_EQ(Ids(themes.UnlockThemes()), (std::vector<int>{2, 1}));
    // Storage is rewritten from the filtered list, so the unknown 3 that was stored at the start
    // is gone as well.
    EXPECT_EQ(KVStorage::GetIntList(ThemeManager::unlockThemesSaveKey), (std::vector<int>{2, 1}));
    EXPECT_EQ(themes.ConvertToJSON(), (nlohmann::json{{"selected_theme", 2}, {"theme_list", "2,1"}}));

    // The two keys are handled apart. The unknown selection 5 falls back to theme 1, while "2,x"
    // is refused as a whole, although its first id could be read.
    themes.ConvertCloudDataToLocal(nlohmann::json{{"selected_theme", 5}, {"theme_list", "2,x"}});
    EXPECT_EQ(themes.SelectedTheme().id, 1) << "an unknown id selects theme 1";
    EXPECT_EQ(Ids(themes.UnlockThemes()), (std::vector<int>{2, 1})) << "a malformed list changes nothing";
    // Unlike the ids read from storage at the start, an unknown id from the cloud is not dropped:
    // 9 goes through the lookup and becomes theme 1 in memory, while storage keeps the 9.
    themes.ConvertCloudDataToLocal(nlohmann::json{{"selected_theme", 2}, {"theme_list", "2,9"}});
    EXPECT_EQ(Ids(themes.UnlockThemes()), (std::vector<int>{2, 1})) << "9 reads as theme 1";
    EXPECT_EQ(KVStorage::GetIntList(ThemeManager::unlockThemesSaveKey), (std::vector<int>{2, 9})) << "ids as read";
}

TEST_F(ThemeManagerTest, ALoadedListWithoutThemeOneGetsAGrassArenaAndARepeatedIdKeepsTheFirst) {
    engine::LogCapture quiet;
    WriteResource("Config/tme_actcfg.json", R"({"context": [
      {"id": 2, "themeType": "SnowArena", "source": "Free"},
      {"id": 2, "themeType": "GrassArena", "source": "Free"},
      {"id": 3, "themeType": "Lava", "source": "nope", "price": "x"}]})");
    ThemeManager& themes = ThemeManager::Instance();
    // Three comes from ids 2 and 3 plus the built-in theme 1; the second entry with id 2 adds
    // nothing.
    EXPECT_EQ(themes.ThemeInfoDict().size(), 3u);
    EXPECT_EQ(themes.GetThemeInfoById(1).themeType, SceneThemeType::GrassArena) << "built in";
    EXPECT_EQ(themes.GetThemeInfoById(2).themeType, SceneThemeType::SnowArena) << "the first entry";
    // The names "Lava" and "nope" and the text price each read as 0, and the entry itself is kept;
    // one bad field does not cost the theme.
    EXPECT_EQ(static_cast<int>(themes.GetThemeInfoById(3).themeType), 0);
    EXPECT_EQ(static_cast<int>(themes.GetThemeInfoById(3).sourceType), 0);
    EXPECT_EQ(themes.GetThemeInfoById(3).price, 0.f);
    EXPECT_EQ(themes.SelectedTheme().id, 1);
}

TEST_F(ThemeManagerTest, TheDisplaysFollowTheChapterAndIgnoreTheThemeAlreadyShown) {
    // The game's own theme list and pictures (theme 2 is the snow arena; there is no theme 12).
    engine::Resources::SetRoot(std::string(IDLEHERO_SOURCE_DIR) + "/res");
    // The root has just moved to the game's own resources, so the manifest must be read again for
    // the picture names to come from there.
    engine::SpriteManifest::Reload();
    int built = 0;
    for (const char* type : {"GrassArena", "SnowArena"}) {
        engine::TemplateRegistry::Register(std::string(ThemeDisplayModel::FOLDER) + type, [&built](engine::SceneObject&) { ++built; });
    }
    struct Row {
        int chapter;
        const char* scenery;
        const char* picture;
    } rows[] = {{1, "GrassArena", "Themes/GrassArena"}, {2, "SnowArena", "Themes/SnowArena"}, {12, "GrassArena", "Themes/GrassArena"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chapter);
        // The chapter has to be set before the component is added, since the model picks its
        // scenery at that moment and is checked without a frame in between.
        AccountRecord::Instance().CurrentChapter = row.chapter;
        engine::SceneObject* holder = engine::SceneObject::Create("Theme");
        auto* model = holder->AddComponent<ThemeDisplayModel>();
        ASSERT_TRUE(model->currentTheme);
        EXPECT_EQ(model->currentTheme->Name(), std::string(row.scenery));
        auto* renderer = holder->AddComponent<engine::SpriteRenderer>();
        renderer->SetSharedMaterial(engine::Material::Create("ground"));
        auto* ui = holder->AddComponent<ThemeDisplayUI>();
        ui->displayRenderer = engine::Ref<engine::Renderer>(renderer);
        engine::Engine::Tick(1.f / 60.f);
        EXPECT_EQ(renderer->SharedMaterial()->MainTexture(), row.picture);
        engine::SceneObject::Destroy(holder);
        engine::Engine::Tick(1.f / 60.f);
    }

    AccountRecord::Instance().CurrentChapter = 2;
    engine::SceneObject* holder = engine::SceneObject::Create("Theme");
    // Adding the component to an inactive object leaves time to set refreshWhenThemeChanged before
    // it wakes; SetActive(true) then starts it with the flag on.
    holder->SetActive(false);
    auto* model = holder->AddComponent<ThemeDisplayModel>();
    model->refreshWhenThemeChanged = true;
    holder->SetActive(true);
    const engine::Ref<engine::SceneObject> shown = model->currentTheme;
    const int before = built;
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::CHANGE_THEME, ThemeInfo(ThemeManager::Instance().GetThemeInfoById(2)));
    EXPECT_EQ(built, before) << "the theme already shown changes nothing";
    EXPECT_EQ(model->currentTheme.Get(), shown.Get());
    // Theme 1 differs from the snow arena on show, so exactly one more template is built and the
    // scenery is replaced.
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::CHANGE_THEME, ThemeInfo(ThemeManager::Instance().GetThemeInfoById(1)));
    EXPECT_EQ(built, before + 1);
    ASSERT_TRUE(model->currentTheme);
    EXPECT_EQ(model->currentTheme->Name(), std::string("GrassArena"));
    engine::SceneObject::Destroy(holder);
    engine::Engine::Tick(1.f / 60.f);
}

}  // namespace
