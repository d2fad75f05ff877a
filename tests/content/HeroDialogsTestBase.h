#pragma once
// The real game booted into its home scene, for the hero dialogs' tests: its database with the shipped
// tables, the dialogs' templates, and taps through the engine's input path at an object's screen centre
// (a press on a point another object covers fails the test, naming the cover).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/DatabaseHelper.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/ui/UiQuery.h"
#include "foundation/ostrel/StartupHook.h"
#include "meta/home/HomePage.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/scene/SceneMag.h"
#include "ui/scene/Scenes.h"

namespace herotest {

constexpr float STEP = 1.f / 60.f;
constexpr int STARTING_HERO = 34;

class HeroDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(BootHome()); }
    void TearDown() override {
        engine::Input::Reset();
        GameServices::Shutdown();
    }

    void BootHome() {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true, STEP);
        engine::Input::Attach(&input);
        Ostrel::StartupHook::Run();  // the event system
        LaunchScene::Load();
        bool home = false;
        for (int i = 0; i < 900 && !home; ++i) {
            engine::Engine::Tick(STEP);
            home = HomePage::Current() != nullptr && SceneMag::CurrentName() == Scenes::Home;
        }
        ASSERT_TRUE(home);
        Frames(40);
        for (Dialog<>* open : Dialog<>::OpenDialogs()) open->Close(false);  // whatever the arrival opened
        Frames(2);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    void Tap(const engine::SceneObject& object) {
        const std::optional<glm::vec2> point = engine::UiQuery::ScreenCentre(object);
        ASSERT_TRUE(point.has_value()) << object.Name() << " is not on screen";
        const engine::SceneObject* cover = engine::UiQuery::CoverAt(object, *point);
        ASSERT_EQ(cover, nullptr) << object.Name() << " is covered by " << cover->Name();
        input.Push(engine::InputEvent::TouchDown(0, *point));
        Frames(1);
        input.Push(engine::InputEvent::TouchUp(0, *point));
        Frames(1);
    }
    // The first object named `name` under `root` (depth first), or null.
    static engine::SceneObject* Find(engine::SceneObject& root, const std::string& name) {
        if (root.Name() == name) return &root;
        for (int i = 0; i < root.ChildCount(); ++i) {
            if (engine::SceneObject* found = Find(*root.GetChild(i), name)) return found;
        }
        return nullptr;
    }
    static HeroStore& Store() { return AccountRecord::Instance().GetHeroStore(); }
    static void SetCoins(int coins) {
        AccountRecord::Instance().Coins = coins;
        ASSERT_TRUE(AccountRecord::Instance().Update());
    }
    static std::shared_ptr<HeroData> AddHero(int heroId, int lv, int star = 1) {
        std::shared_ptr<HeroData> hero = Store().AddDefaultQualityHero(heroId, lv);
        EXPECT_TRUE(hero);
        if (!hero) return nullptr;
        hero->Star = star;
        EXPECT_TRUE(DatabaseHelper::Instance().UpdateItem(*hero));
        return hero;
    }
    static int CostOf(int level) {
        const std::optional<UpgradeHeroCost> row = DatabaseHelper::Instance().GetUpgradeCost(level);
        return row ? row->Coins : -1;
    }
    // The text of the topmost toast, or empty.
    static std::string ToastText() {
        std::string text;
        for (Dialog<>* open : Dialog<>::OpenDialogs()) {
            if (auto* toast = dynamic_cast<TipsDialog*>(open)) text = toast->dialogContext ? toast->dialogContext->tipsContext : "";
        }
        return text;
    }

    engine::testing::TempFolder folder{"hero-dialogs"};
    engine::QueueInputSource input;
};

}  // namespace herotest
