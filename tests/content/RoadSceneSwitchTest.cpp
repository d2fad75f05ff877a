// The main road switches its battles through the scene switcher: each battle is a fresh "Scenes/Battle"
// inside the engine scene "Main", with home between them, and a battle scene that cannot be loaded ends the road with a reason.
#include <gtest/gtest.h>

#include <string>

#include "content/GameServices.h"
#include "content/MainRoadDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "tests/engine/TempFolder.h"
#include "ui/scene/SceneMag.h"

namespace {

class RoadSceneSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}, &error)) << error;
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        engine::Random::SeedAll(5);
    }
    void TearDown() override { GameServices::Shutdown(); }
    // Ticks until the director is done (or the frame limit), calling `each` after every frame.
    static void Run(const engine::Ref<MainRoadDirector>& director, const std::function<void()>& each = nullptr) {
        for (int frame = 0; director && !director->Done() && frame < 60000; ++frame) {
            engine::Engine::Tick(0.f);
            if (each) each();
        }
    }
    engine::testing::TempFolder folder{"road-switch"};
};

TEST_F(RoadSceneSwitchTest, EachBattleIsAFreshSceneOfTheSwitcherInsideTheMainEngineScene) {
    const engine::Ref<MainRoadDirector> director(MainRoadDirector::Create(2));
    std::vector<engine::Ref<engine::SceneObject>> roots;
    std::vector<std::string> names;
    Run(director, [&roots, &names] {
        engine::SceneObject* root = SceneMag::CurrentRoot();
        if (root != nullptr && (roots.empty() || roots.back().Get() != root)) {
            roots.emplace_back(root);
            names.push_back(SceneMag::CurrentName());
        }
    });
    ASSERT_TRUE(director);
    EXPECT_EQ(director->GetPhase(), MainRoadDirector::Phase::Finished) << director->FailureMessage();
    EXPECT_EQ(director->Played(), 2);
    EXPECT_EQ(engine::Engine::ActiveSceneName(), Scenes::MAIN);
    // Within the first chapter continue goes straight into the next battle, each a fresh scene (the
    // last continue already built the third).
    const std::vector<std::string> expected = {Scenes::Home, Scenes::Battle, Scenes::Battle, Scenes::Battle};
    EXPECT_EQ(names, expected);
    ASSERT_EQ(roots.size(), expected.size()) << "one scene per battle";
    EXPECT_FALSE(roots[1]) << "the first battle's scene is gone";
    EXPECT_FALSE(roots[0]) << "the first home scene is gone";
}

TEST_F(RoadSceneSwitchTest, ABattleSceneThatCannotBeLoadedEndsTheRoadWithItsReason) {
    engine::TemplateRegistry::Unregister(Scenes::Battle);
    engine::LogCapture log;
    const engine::Ref<MainRoadDirector> director(MainRoadDirector::Create(1));
    Run(director);
    ASSERT_TRUE(director);
    EXPECT_EQ(director->GetPhase(), MainRoadDirector::Phase::Failed);
    EXPECT_NE(director->FailureMessage().find("the battle scene could not be loaded"), std::string::npos)
        << director->FailureMessage();
    EXPECT_TRUE(log.Contains("no scene template \"Scenes/Battle\"", engine::LogLevel::Error));
}

}  // namespace
