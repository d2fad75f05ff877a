// Switching scene templates frame by frame: build and destroy one child per frame, preloaded switches
// in the call, reloads, competing requests, and the failures (unknown name, missing template, roots
// gone with an engine scene load).
#include "ui/scene/SceneMag.h"

#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "engine/core/Log.h"
#include "engine/resources/AsyncLoad.h"

namespace uitest {
namespace {

// The two counts differ, so a mixed-up scene shows in the numbers: three parts put Home on screen
// in frame 4, four parts put the battle there in frame 5.
constexpr int HOME_PARTS = 3;
constexpr int BATTLE_PARTS = 4;

// Registers two small scene templates whose parts note when they are built, so a test can check
// the switching frame by frame. The tests step with Step() or FramesUntilCurrent() when the frame
// number matters, since only Step() moves the `frame` counter; Frames() just lets time pass.
class SceneMagTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterScene(Scenes::Home, HOME_PARTS);
        RegisterScene(Scenes::Battle, BATTLE_PARTS);
        mag = SceneMag::Instance();
    }
    // Registers a template of `parts` children named Part0, Part1 and so on. Each part adds an
    // entry to `built` when it is made, as path#index@frame: the second part of Home built in the
    // second step gives "Scenes/Home#1@1".
    void RegisterScene(const std::string& path, int parts) {
        std::vector<engine::TemplateRegistry::Part> list;
        for (int i = 0; i < parts; ++i) {
            list.push_back({"Part" + std::to_string(i), [this, path, i](engine::SceneObject&) {
                                built.push_back(path + "#" + std::to_string(i) + "@" + std::to_string(frame));
                            }});
        }
        engine::TemplateRegistry::RegisterParts(path, nullptr, std::move(list));
        registered.push_back(path);
    }
    // The counter moves after the frame has run, so what is built during the first step is
    // recorded as frame 0.
    void Step() {
        Frame();
        ++frame;
    }
    // Frames until the scene is current; -1 when it is not after `limit`.
    int FramesUntilCurrent(const std::string& scene, int limit = 30) {
        // Steps before it looks, so the result starts at 1 even for a scene that is current
        // already. That is why callers take any value above 0 as success.
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (SceneMag::CurrentName() == scene) return i;
        }
        return -1;
    }
    // Counts the living children. -1 means the root itself is gone, which keeps it apart from 0, a
    // root still there with no living child.
    static int AliveChildren(const engine::Ref<engine::SceneObject>& root) {
        if (!root) return -1;
        int alive = 0;
        for (int i = 0; i < root->ChildCount(); ++i) alive += root->GetChild(i)->IsAlive() ? 1 : 0;
        return alive;
    }
    // Home on screen and the battle preloaded, hidden and complete.
    void HomeWithBattleReady() {
        // ASSERT_ macros need a function that returns void, and a failing one leaves this helper
        // only, not the test that called it.
        ASSERT_TRUE(mag->LoadScene(Scenes::Home));
        ASSERT_GT(FramesUntilCurrent(Scenes::Home), 0);
        mag->PreLoadScene();
        // Four parts need five frames; these six leave one to spare.
        for (int i = 0; i < BATTLE_PARTS + 2; ++i) Step();
        ASSERT_TRUE(SceneInfo::AllScene().at(Scenes::Battle)->prefab);
    }

    SceneMag* mag = nullptr;
    std::vector<std::string> built;
    int frame = 0;
};

TEST_F(SceneMagTest, ATemplateOfNPartsIsBuiltOneChildPerFrameAndShownInFrameNPlusOne) {
    EXPECT_TRUE(mag->LoadScene(Scenes::Home)) << "not loaded yet: it will switch later";
    EXPECT_EQ(SceneMag::CurrentName(), "");
    EXPECT_EQ(FramesUntilCurrent(Scenes::Home), HOME_PARTS + 1);
    // One entry per frame, 0 to 2. The scene became current in the step after the last part, hence
    // the fourth.
    EXPECT_EQ(built, (std::vector<std::string>{"Scenes/Home#0@0", "Scenes/Home#1@1", "Scenes/Home#2@2"}));
    engine::SceneObject* root = SceneMag::CurrentRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Home");
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(root->GetChild(2)->Name(), "Part2");
}

TEST_F(SceneMagTest, APreloadedSceneSwitchesInTheCallAndTheOldOneGoesOneChildPerFrame) {
    HomeWithBattleReady();
    // Held as Refs so that the checks below can tell a destroyed root from a living one.
    const engine::Ref<engine::SceneObject> home(SceneMag::CurrentRoot());
    const engine::Ref<engine::SceneObject> battle(SceneInfo::AllScene().at(Scenes::Battle)->prefab);
    EXPECT_FALSE(battle->ActiveSelf()) << "preloaded hidden";
    EXPECT_FALSE(mag->LoadScene(Scenes::Battle)) << "switched in the call";
    EXPECT_EQ(SceneMag::CurrentName(), Scenes::Battle);
    EXPECT_TRUE(battle->ActiveSelf());
    EXPECT_EQ(mag->preLoadIndex, 0);
    EXPECT_FALSE(home->ActiveSelf()) << "hidden at once";
    EXPECT_EQ(AliveChildren(home), HOME_PARTS - 1) << "the first child goes in the call";
    std::vector<int> left;
    for (int i = 0; i < HOME_PARTS; ++i) {
        Step();
        left.push_back(AliveChildren(home));
    }
    // The call itself took the first of three children, leaving 2. The steps then take the second,
    // the third and last the root, which AliveChildren reports as -1.
    EXPECT_EQ(left, (std::vector<int>{1, 0, -1})) << "n + 1 steps: the children, then the root";
    mag->PreLoadScene();  // the new scene's link can be preloaded
    EXPECT_TRUE(SceneInfo::AllScene().at(Scenes::Home)->preLoad);
}

TEST_F(SceneMagTest, PreloadingTwiceStartsOneLoad) {
    ASSERT_TRUE(mag->LoadScene(Scenes::Home));
    ASSERT_GT(FramesUntilCurrent(Scenes::Home), 0);
    mag->PreLoadScene();
    EXPECT_EQ(engine::AsyncLoad::PendingCount(), 1u);
    // The first load is still pending here, as no frame has run in between, so a second start
    // would raise the count to 2.
    mag->PreLoadScene();
    EXPECT_EQ(engine::AsyncLoad::PendingCount(), 1u) << "the battle is loading already; nothing more to load";
}

TEST_F(SceneMagTest, ReloadingTheCurrentSceneLeavesNoneCurrentUntilTheFreshCopyIsReady) {
    HomeWithBattleReady();
    ASSERT_FALSE(mag->LoadScene(Scenes::Battle));
    // Taken before the reload, because afterwards no scene is current and the old root could not
    // be reached through CurrentRoot().
    const engine::Ref<engine::SceneObject> first(SceneMag::CurrentRoot());
    EXPECT_TRUE(mag->LoadScene(Scenes::Battle));
    EXPECT_EQ(SceneMag::CurrentName(), "");
    // The full five frames show that nothing of the old copy is used again.
    EXPECT_EQ(FramesUntilCurrent(Scenes::Battle), BATTLE_PARTS + 1);
    EXPECT_NE(SceneMag::CurrentRoot(), nullptr);
    EXPECT_NE(engine::Ref<engine::SceneObject>(SceneMag::CurrentRoot()), first) << "a fresh copy";
    Frames(BATTLE_PARTS + 1);
    EXPECT_FALSE(first) << "the old copy was destroyed";
}

TEST_F(SceneMagTest, ASceneStillBuildingSwitchesOnTheFrameItIsComplete) {
    ASSERT_TRUE(mag->LoadScene(Scenes::Home));
    ASSERT_GT(FramesUntilCurrent(Scenes::Home), 0);
    mag->PreLoadScene();
    Step();
    Step();  // the battle is half built
    EXPECT_TRUE(mag->LoadScene(Scenes::Battle));
    EXPECT_EQ(SceneMag::CurrentName(), Scenes::Home) << "home stays until the battle is ready";
    const int more = FramesUntilCurrent(Scenes::Battle);
    // Two of the five frames were spent before the request, so three are left. A load begun anew
    // by LoadScene would take five.
    EXPECT_EQ(more, BATTLE_PARTS + 1 - 2);
}

TEST_F(SceneMagTest, OfTwoRequestsWhileLoadingTheLastWinsAndTheOtherWaitsHidden) {
    EXPECT_TRUE(mag->LoadScene(Scenes::Home));
    // Replaces Home as the scene to switch to but does not cancel its build, so both templates get
    // finished.
    EXPECT_TRUE(mag->LoadScene(Scenes::Battle));
    EXPECT_GT(FramesUntilCurrent(Scenes::Battle), 0);
    // Extra frames, in which a late switch back to Home would show.
    Frames(3);
    EXPECT_EQ(SceneMag::CurrentName(), Scenes::Battle);
    const auto home = SceneInfo::AllScene().at(Scenes::Home);
    ASSERT_TRUE(home->prefab) << "built all the same";
    EXPECT_FALSE(home->prefab->ActiveSelf()) << "and hidden";
}

TEST_F(SceneMagTest, AnUnknownSceneIsLoggedAndChangesNothing) {
    HomeWithBattleReady();
    const engine::Ref<engine::SceneObject> home(SceneMag::CurrentRoot());
    engine::LogCapture log;
    // False is also what a switch within the call returns, so the log, the current name and
    // loadingScene have to tell the two apart.
    EXPECT_FALSE(mag->LoadScene("Scenes/Nowhere"));
    EXPECT_TRUE(log.Contains("\"Scenes/Nowhere\" is not a scene", engine::LogLevel::Error));
    EXPECT_EQ(SceneMag::CurrentName(), Scenes::Home);
    EXPECT_EQ(mag->loadingScene, nullptr);
    Frames(5);
    EXPECT_TRUE(home);
    EXPECT_TRUE(home->ActiveSelf());
}

TEST_F(SceneMagTest, AMissingTemplateDropsTheWaitAndTheNameCanBeLoadedAgain) {
    ASSERT_TRUE(mag->LoadScene(Scenes::Home));
    ASSERT_GT(FramesUntilCurrent(Scenes::Home), 0);
    engine::TemplateRegistry::Unregister(Scenes::Battle);
    // Capturing starts before the request, so the error is seen whether it is logged in the call
    // or in a later frame.
    engine::LogCapture log;
    // True although the template is missing: the request is accepted as a wait, and the failure
    // ends that wait later.
    EXPECT_TRUE(mag->LoadScene(Scenes::Battle));
    Frames(5);
    EXPECT_TRUE(log.Contains("no scene template \"Scenes/Battle\"", engine::LogLevel::Error));
    EXPECT_EQ(mag->loadingScene, nullptr) << "the wait is dropped";
    EXPECT_EQ(SceneMag::CurrentName(), Scenes::Home);
    RegisterScene(Scenes::Battle, BATTLE_PARTS);
    EXPECT_TRUE(mag->LoadScene(Scenes::Battle));
    EXPECT_GT(FramesUntilCurrent(Scenes::Battle), 0) << "loadable again";
}

TEST_F(SceneMagTest, ARootGoneWithAnEngineSceneLoadIsNotReady) {
    HomeWithBattleReady();
    // The battle was complete before this, so LoadScene would have switched to it in the call and
    // returned false. True below means its dead root was noticed.
    engine::Engine::LoadScene("Elsewhere");  // every root not kept goes, the scene roots too
    EXPECT_NE(SceneMag::Instance(), nullptr);
    EXPECT_EQ(SceneMag::Instance(), mag) << "the switcher survives";
    EXPECT_TRUE(mag->LoadScene(Scenes::Battle)) << "the dead battle root is not switched to";
    EXPECT_GT(FramesUntilCurrent(Scenes::Battle), 0);
    ASSERT_NE(SceneMag::CurrentRoot(), nullptr);
    EXPECT_TRUE(SceneMag::CurrentRoot()->ActiveInHierarchy());
}

TEST_F(SceneMagTest, LoadingTheMainEngineSceneStartsEverySceneAfresh) {
    HomeWithBattleReady();
    mag->LoadCorvaMainScene();
    EXPECT_EQ(engine::Engine::ActiveSceneName(), Scenes::MAIN);
    EXPECT_EQ(SceneMag::CurrentName(), "");
    EXPECT_TRUE(mag->LoadScene(Scenes::Home));
    // Home was on screen before the main scene was loaded, yet it takes all four frames again: no
    // root is carried over.
    EXPECT_EQ(FramesUntilCurrent(Scenes::Home), HOME_PARTS + 1);
}

TEST_F(SceneMagTest, UnloadAwaySceneDropsTheScenesFarFromTheCurrentOne) {
    HomeWithBattleReady();
    const engine::Ref<engine::SceneObject> battle(SceneInfo::AllScene().at(Scenes::Battle)->prefab);
    // The battle is at distance 2 from Home. A limit of 3 keeps it and a limit of 2 drops it, so
    // the limit itself counts as far.
    mag->UnloadAwayScene(3);
    Frames(BATTLE_PARTS + 2);
    EXPECT_TRUE(battle) << "distance 2 stays";
    mag->UnloadAwayScene(2);
    Frames(BATTLE_PARTS + 2);
    EXPECT_FALSE(battle);
    // The entry goes together with the root, so a lookup with at() would throw from here on.
    EXPECT_EQ(SceneInfo::AllScene().count(Scenes::Battle), 0u);
    EXPECT_NE(SceneMag::CurrentRoot(), nullptr);
}

}  // namespace
}  // namespace uitest
