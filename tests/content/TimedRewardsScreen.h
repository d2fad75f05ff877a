#pragma once
// The game booted to its home page on a fake wall clock, with the desktop's server time (the UTC wall
// clock) as the server clock and synthetic input: for the screens of the timed rewards (box buttons,
// the box dialog, the offline reward dialog). Taps go through the engine's input path.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/BagStore.h"
#include "data/records/TreasureGrant.h"
#include "data/records/TreasureManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "foundation/events/GameEventsCenter.h"
#include "foundation/ostrel/StartupHook.h"
#include "foundation/util/ServerTimestampSource.h"
#include "meta/home/HomePage.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/scene/SceneMag.h"
#include "ui/scene/Scenes.h"

namespace timedrewards {

constexpr float STEP = 1.f / 60.f;
constexpr int T0 = 1767225600;  // the fake wall clock's start, 2026-01-01T00:00:00Z

// The desktop's server time: the UTC wall clock, unless the test takes it away.
class WallServerTime : public IServerTimestampSource {
public:
    bool synced = true;
    int GetServerTimestamp() override { return synced ? static_cast<int>(engine::Clock::UnixSeconds()) : -1; }
};

class TimedRewardsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetWall(wall);
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true, STEP);
        engine::Input::Attach(&input);
        Ostrel::StartupHook::Run();  // the event system that turns presses into UI events
        LaunchScene::Load();
        for (int i = 0; i < 600 && !(HomePage::Current() != nullptr && SceneMag::CurrentName() == Scenes::Home); ++i)
            engine::Engine::Tick(STEP);
        ASSERT_NE(HomePage::Current(), nullptr);
        engine::Services::InstallBorrowed<IServerTimestampSource>(&server);
        Frames(30);
    }
    void TearDown() override {
        engine::Input::Reset();
        GameServices::Shutdown();
        engine::Clock::SetWall(nullptr);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    static int Now() { return static_cast<int>(engine::Clock::UnixSeconds()); }

    // A box of the kind as the grant table makes it, counting down with `left` seconds to go (0: over).
    static TreasureRewardModel Counting(int id, TreasureType type, int left) {
        TreasureRewardModel box = *TreasureGrant::NewBox(type, id);
        box.RewardState = TreasureState::LOCKING;
        box.UnlockBeginTime = Now() - (box.ColdDownTime - left);
        return box;
    }
    // Puts the boxes in the save and tells the home page.
    static void HoldBoxes(std::vector<TreasureRewardModel> boxes) {
        TreasureManager& record = TreasureManager::Instance();
        record.TreasureList = std::move(boxes);
        ASSERT_TRUE(record.Update());
        GameEventsCenter::TreasureRefresh.Invoke();
        Frames(2);
    }
    static int Bag(int id) {
        const auto row = AccountRecord::Instance().GetBagStore().GetBagItem(id);
        return row ? row->Count : 0;
    }
    static void SetBag(int id, int count) {
        BagStore& bag = AccountRecord::Instance().GetBagStore();
        bag.ReduceItem(id, 1000000);
        if (count > 0) {
            ASSERT_TRUE(bag.AddStoreItem(id, count));
        }
    }

    // [SECTION] Finding and tapping
    static engine::SceneObject* Home() { return HomePage::Current()->GetSceneObject(); }
    static engine::SceneObject* Under(engine::SceneObject* parent, std::string_view path) {
        if (parent == nullptr) return nullptr;
        engine::Transform* found = parent->GetTransform().Find(path);
        return found != nullptr ? found->GetSceneObject() : nullptr;
    }
    static glm::vec2 Centre(engine::SceneObject& object) {
        const std::optional<glm::vec2> centre = engine::UiQuery::ScreenCentre(object);
        return centre.value_or(glm::vec2(-1.f));
    }
    void Tap(engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name() << " is not on screen";
        const glm::vec2 p = Centre(*object);
        engine::SceneObject* cover = engine::UiQuery::CoverAt(*object, p);
        ASSERT_EQ(cover, nullptr) << engine::UiQuery::PathOf(*object) << " is covered by " << engine::UiQuery::PathOf(*cover);
        // The mouse, as a player at the desktop presses.
        input.Push(engine::InputEvent::PointerMove(p));
        input.Push(engine::InputEvent::PointerDown(p));
        Frames(1);
        input.Push(engine::InputEvent::PointerUp(p));
        Frames(1);
    }
    static std::string TextOf(engine::SceneObject* object) {
        if (object == nullptr) return "<missing>";
        auto* text = object->GetComponent<engine::Text>();
        return text != nullptr ? text->GetText() : "<no text>";
    }
    template <class T>
    static T* Showing() {
        for (Dialog<>* d : Dialog<>::OpenDialogs()) {
            if (auto* t = dynamic_cast<T*>(d); t != nullptr && !t->IsClosing()) return t;
        }
        return nullptr;
    }
    static std::string LastTip() {
        TipsDialog* tip = Showing<TipsDialog>();
        return tip != nullptr && tip->tipsTxt ? tip->tipsTxt->GetText() : "";
    }

    std::shared_ptr<engine::FakeWallClock> wall = std::make_shared<engine::FakeWallClock>();
    WallServerTime server;
    engine::QueueInputSource input;
    engine::testing::TempFolder folder{"timed-rewards"};
};

}  // namespace timedrewards
