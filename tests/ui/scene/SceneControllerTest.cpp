// Scene controllers: the back key through the engine's input, the stores written on a pause before
// the scene's hook, persistent objects made once, and the game-log switch.
#include "ui/scene/BaseSceneController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../UiFixture.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Log.h"
#include "ui/scene/ApplicationStart.h"
#include "ui/scene/DontDestroyLoader.h"
#include "ui/scene/SettingsFlush.h"

namespace uitest {
namespace {

namespace fs = std::filesystem;

// Drives scene controllers through the engine's own notifications and reads the results from the
// fixture's journal and from the files on disk. A recording controller writes a line for each back
// key and pause that reaches it; the pause line also tells whether both store files exist at that
// moment. The tests take the journal after each step, so every check sees only what that step
// added. Values are read back after a simulated restart, which leaves only what was really saved.
class HomeLikeContext : public SceneContext {
public:
    HomeLikeContext() : SceneContext("Scenes/Home") {}
};

class RecordingController : public BaseSceneController<HomeLikeContext> {
public:
    // Points to the fixture's journal and is not owned; it has to be set before the first back key
    // or pause arrives, since the hooks use it without a test.
    Journal* log = nullptr;
    std::string folder;
    void HandleBackEvent() override { log->push_back("scene back"); }
    void ApplicationPause() override {
        // Both stores are on disk by now.
        log->push_back(std::string("hook: settings ") + (fs::exists(folder + "/" + KVStorage::FILE_NAME) ? "on disk" : "missing") +
                       ", prefs " + (fs::exists(folder + "/" + CPlayerPrefs::FILE_NAME) ? "on disk" : "missing"));
    }
};

class SceneControllerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        controller = engine::SceneObject::Create("Scene")->AddComponent<RecordingController>();
        controller->log = &journal;
        controller->folder = folder->Path();
        // The first frame runs only after log and folder are set, so the controller starts its
        // life with both in place.
        Frame();
    }
    RecordingController* controller = nullptr;
};

TEST_F(SceneControllerTest, BackKeyClosesTheTopDialogOrElseReachesTheScene) {
    BackKey();
    EXPECT_EQ(Take(), (Journal{"scene back"})) << "no dialog: the scene reacts";
    engine::Ref<TestDialog> a(Open("TestA"));
    engine::Ref<TestDialog> b(Open("TestB"));
    // Throws away what opening the two dialogs put into the journal, so the next Take holds only
    // the effects of the key.
    Take();
    BackKey();
    EXPECT_FALSE(b);
    EXPECT_TRUE(a);
    Journal j = Take();
    // Only the scene's own line is counted, because the closing dialog may write entries of its
    // own.
    EXPECT_EQ(std::count(j.begin(), j.end(), "scene back"), 0) << "a dialog took the key";
    a->refuseBack = true;
    BackKey();
    EXPECT_TRUE(a) << "refused: it stays";
    EXPECT_TRUE(Take().empty()) << "and nothing else happens";
}

TEST_F(SceneControllerTest, PauseWritesBothStoresBeforeTheSceneHookAndResumeWritesNothing) {
    // Both values live only in memory at first; the missing file after the resume call shows that
    // setting a value does not write it.
    KVStorage::SetBool("test_switch", true);
    CPlayerPrefs::SetInt("test_count", 3);
    engine::Engine::NotifyApplicationPause(false);
    EXPECT_FALSE(fs::exists(folder->File(KVStorage::FILE_NAME))) << "resuming writes nothing";
    EXPECT_TRUE(Take().empty());
    engine::Engine::NotifyApplicationPause(true);
    EXPECT_EQ(Take(), (Journal{"hook: settings on disk, prefs on disk"}));
    // The restart drops what is held in memory, so the values read below must come from disk.
    folder->Restart();
    EXPECT_TRUE(KVStorage::GetBool("test_switch", false));
    EXPECT_EQ(CPlayerPrefs::GetInt("test_count", 0), 3);
}

TEST_F(SceneControllerTest, QuitFocusLossAndAPauseWithoutControllerWriteBothStoresThroughTheFlusher) {
    // With the controller gone, its own pause handling cannot do the writing, so a stored value
    // proves the work of the flusher.
    engine::SceneObject::Destroy(controller->GetSceneObject());
    Frame();
    engine::SceneObject* keeper = engine::SceneObject::Create("Settings");
    keeper->AddComponent<SettingsFlusher>();
    struct Row {
        const char* name;
        std::function<void()> event;
        bool writes;
    };
    const Row rows[] = {
        {"focus gained", [] { engine::Engine::NotifyApplicationFocus(true); }, false},
        {"focus lost", [] { engine::Engine::NotifyApplicationFocus(false); }, true},
        {"resumed", [] { engine::Engine::NotifyApplicationPause(false); }, false},
        {"paused with no scene controller", [] { engine::Engine::NotifyApplicationPause(true); }, true},
        {"quit", [] { engine::Engine::NotifyApplicationQuit(); }, true},
    };
    int value = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPlayerPrefs::SetInt("test_count", ++value);
        row.event();
        folder->Restart();
        // Row one sets 1 without a write, so the default 0 comes back, which is value - 1. Row two
        // writes and reads 2. Row three sets 3 and reads 2 again.
        EXPECT_EQ(CPlayerPrefs::GetInt("test_count", 0), row.writes ? value : value - 1);
        // Stores the current value in any case, so that value - 1 is what the next row finds on
        // disk if its event writes nothing.
        CPlayerPrefs::SetInt("test_count", value);
        EXPECT_TRUE(SettingsFlush::Both("test"));
    }
}

TEST_F(SceneControllerTest, AControllerKeepsOnlyAContextOfItsKind) {
    controller->Initialize(std::make_shared<HomeLikeContext>());
    ASSERT_NE(controller->sceneContext, nullptr);
    EXPECT_EQ(controller->sceneContext->SceneName, "Scenes/Home");
    // A plain SceneContext is not a HomeLikeContext, so it is not kept, and the context from the
    // earlier call is dropped instead of staying behind.
    controller->Initialize(std::make_shared<SceneContext>("Scenes/Battle"));
    EXPECT_EQ(controller->sceneContext, nullptr);
    controller->Initialize(std::make_shared<HomeLikeContext>());
    controller->Dispose();
    EXPECT_EQ(controller->sceneContext, nullptr);
}

TEST_F(SceneControllerTest, DontDestroyLoaderMakesItsObjectsOncePerProcessAndKeepsThem) {
    engine::TemplateRegistry::Register("Prefabs/Test/Keeper", [](engine::SceneObject&) {});
    registered.push_back("Prefabs/Test/Keeper");
    const auto count = [] {
        int n = 0;
        for (engine::SceneObject* root : engine::SceneObject::Roots()) n += root->Name() == "Keeper" ? 1 : 0;
        return n;
    };
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* holder = engine::SceneObject::Create("Loader");
        // The holder stays inactive until its prefab list is filled, so the loader finds the list
        // when it is activated.
        holder->SetActive(false);
        // The list also holds an empty path and one without a template; the loader has to pass
        // over both and still make the Keeper.
        holder->AddComponent<DontDestroyLoader>()->prefabs = {"Prefabs/Test/Keeper", "", "Prefabs/Test/None"};
        holder->SetActive(true);
    }
    // Two loaders were activated, yet only the first one made the object.
    EXPECT_EQ(count(), 1);
    engine::Engine::LoadScene("Main");
    Frame();
    EXPECT_EQ(count(), 1) << "kept across engine scene loads";
    EXPECT_TRUE(DontDestroyLoader::IsLoaded());
}

TEST_F(SceneControllerTest, ApplicationStartSwitchesTheGameLogOffButNotWarnings) {
    // The switch is process-wide, so its old value is kept and put back at the end; the checks
    // between are EXPECTs, which do not leave the test early.
    const bool before = engine::Log::GameLogEnabled();
    engine::LogCapture log;
    engine::SceneObject::Create("Start")->AddComponent<ApplicationStart>();
    LOG_INFO("a game line");
    LOG_WARN("a warning");
    EXPECT_FALSE(log.Contains("a game line"));
    EXPECT_TRUE(log.Contains("a warning"));
    engine::Log::SetGameLogEnabled(before);
}

}  // namespace
}  // namespace uitest
