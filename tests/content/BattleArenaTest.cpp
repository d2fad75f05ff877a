// The ground of a scene builds the navigation world at creation and takes it away when it goes, but
// only its own: when the next scene's ground (the home's idle field, the battle's arena) has put its
// world in place first, the old ground's going leaves that world alone.

#include <gtest/gtest.h>

#include "content/BattleArena.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"

namespace {

class BattleArenaTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override {
        engine::Navigation::ClearWorld();
        engine::ProcessState::ResetAll();
    }
    static engine::SceneObject* Ground(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<BattleArena>();
        return object;
    }
};

TEST_F(BattleArenaTest, AGroundGoingAwayTakesOnlyItsOwnWorld) {
    engine::SceneObject* old = Ground("Old");
    const engine::NavWorld* oldWorld = engine::Navigation::World();
    ASSERT_NE(oldWorld, nullptr);
    engine::SceneObject* next = Ground("Next");
    const engine::NavWorld* nextWorld = engine::Navigation::World();
    ASSERT_NE(nextWorld, nullptr);
    ASSERT_NE(nextWorld, oldWorld);

    engine::SceneObject::Destroy(old);
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(engine::Navigation::World(), nextWorld) << "the old ground took the next scene's world";

    engine::SceneObject::Destroy(next);
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(engine::Navigation::World(), nullptr) << "the last ground takes its own world with it";
}

}  // namespace
