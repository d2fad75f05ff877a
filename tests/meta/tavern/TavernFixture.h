#pragma once
// A game database with a hero table for the tavern: heroes added with id, quality and attribute, a
// server clock the test sets, and the draw records and pools reset around each test.

#include <gtest/gtest.h>

#include "data/records/StoreItemData.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "foundation/util/ServerTimestampSource.h"
#include "meta/tavern/DrawCardManager.h"
#include "meta/tavern/TavernCardPool.h"
#include "tests/data/records/GameDbFixture.h"

class FixedServerClock : public IServerTimestampSource {
public:
    int GetServerTimestamp() override { return now; }
    int now = -1;
};

// Counts the application events of one type while alive.
class TavernEventCounter {
public:
    explicit TavernEventCounter(AppEventType type) : type_(type) {
        listener_ = EventListener::FromFunction([this](AppEvent&) { ++count; }, this);
        Reg::EventDispatcher.AddEventListener(type_, listener_, 0);
    }
    ~TavernEventCounter() { Reg::EventDispatcher.RemoveEventListener(type_, listener_); }
    int count = 0;

private:
    AppEventType type_;
    EventListener listener_;
};

class TavernFixture : public GameDbFixture {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        GameDbFixture::SetUp();
        engine::Services::InstallBorrowed<IServerTimestampSource>(&clock);
        ASSERT_TRUE(db.CreateTable<Hero>());
    }
    void TearDown() override {
        engine::Services::Uninstall<IServerTimestampSource>();
        GameDbFixture::TearDown();
        engine::ProcessState::ResetAll();
    }
    // A hero row with the given id.
    void AddHero(int id, HeroQuality quality, AttributeType attribute = AttributeType::Strength) {
        Hero hero;
        hero.Id = id;
        hero.Quality = quality;
        hero.AttributeType = attribute;
        hero.Name = "H" + std::to_string(id);
        ASSERT_TRUE(db.Insert(hero));
        ASSERT_TRUE(db.Execute("UPDATE \"Hero\" SET Id = ? WHERE Id = ?", {SqlValue(int64_t{id}), SqlValue(int64_t{hero.Id})}));
        DatabaseHelper::Instance().ClearStaticCaches();
    }
    // Heroes of every quality: ids 1-3 Common, 4-6 Rare, 7-8 Elite (7 Intelligence), 9 Legend, 10 Mythic.
    void AddStandardHeroes() {
        for (int id = 1; id <= 3; ++id) AddHero(id, HeroQuality::Common);
        for (int id = 4; id <= 6; ++id) AddHero(id, HeroQuality::Rare);
        AddHero(7, HeroQuality::Elite, AttributeType::Intelligence);
        AddHero(8, HeroQuality::Elite, AttributeType::Agility);
        AddHero(9, HeroQuality::Legend);
        AddHero(10, HeroQuality::Mythic);
    }
    void SetScrolls(int itemId, int count) {
        ASSERT_TRUE(db.Execute("DELETE FROM \"StoreItemData\" WHERE Id = ?", {SqlValue(int64_t{itemId})}));
        if (count > 0) {
            StoreItemData row(itemId, count);
            ASSERT_TRUE(db.Insert(row));
        }
    }
    FixedServerClock clock;
};
