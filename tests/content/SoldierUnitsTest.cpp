// Soldier units are made with their soldier row: the shipped data imported into a game database, every
// soldier of the roster instantiated from its unit template.

#include <gtest/gtest.h>

#include "content/BattleContent.h"
#include "content/HeroTemplates.h"
#include "content/UnitKindTable.h"
#include "data/tables/ImportCsv.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "skills/units/SoldierBase.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

// Adds the shipped tables and the battle content to the database fixture. The import runs before
// the registration, and both are asserted, so a failure in either ends the test before a unit is
// made.
class SoldierUnits : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        ASSERT_TRUE(ImportShippedData());
        ASSERT_TRUE(BattleContent::Register());
    }
    void TearDown() override {
        // The engine and the navigation world are cleared while the database of the base fixture
        // still stands; the base teardown comes last.
        engine::Engine::Reset();
        engine::Navigation::ClearWorld();
        GameDbFixture::TearDown();
    }
};

TEST_F(SoldierUnits, EverySoldierOfTheRosterIsMadeWithItsSoldierRow) {
    int soldiers = 0;
    for (const RosterEntry& entry : UnitKindTable::Game().Roster()) {
        if (entry.bodyKind != "Soldier") continue;
        SCOPED_TRACE(entry.name);
        engine::SceneObject* object = engine::SceneObject::Instantiate(HeroTemplates::PathOf(entry.heroId));
        ASSERT_NE(object, nullptr);
        // Looked up by base class, so a unit of a class derived from SoldierBase is found as well.
        auto* unit = object->GetComponent<SoldierBase>();
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(unit->Soldier(), nullptr) << "SetupSolider was not called";
        EXPECT_EQ(unit->Soldier()->SoliderId, entry.soldierId);
        engine::SceneObject::Destroy(object);
        ++soldiers;
    }
    // Without this the test would pass on a roster that has no soldier at all, since the loop
    // would check nothing.
    EXPECT_GT(soldiers, 0);
}

}  // namespace
