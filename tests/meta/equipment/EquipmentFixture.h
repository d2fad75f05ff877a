#pragma once
// A game database with equipment kinds and enhancement rules of known numbers, and helpers to own items.
//
// Rules: Common (2): base 10, costs 100/50/200, enhanceable. Rare (3): base 40, costs 100/300/50,
// enhanceable. Elite (5): base 25, costs 30/60/90, not enhanceable. Legend (7) has no rule row.
// Kinds: 1 Common weapon, 2 Rare weapon, 3 Common armour, 4 Elite helmet, 5 Legend weapon, all of
// attribute 1; 6 Rare weapon of attribute 2.

#include <optional>
#include <string>
#include <vector>

#include "data/tables/EquipmentEnhance.h"
#include "meta/equipment/EquipmentEnhanceManager.h"
#include "tests/data/records/GameDbFixture.h"

class EquipmentFixture : public GameDbFixture {
protected:
    void SetUp() override {
        GameDbFixture::SetUp();
        ASSERT_TRUE(db.CreateTable<Equipment>());
        ASSERT_TRUE(db.CreateTable<EquipmentEnhance>());
        for (const EquipmentEnhance& rule : Rules()) {
            EquipmentEnhance row = rule;
            ASSERT_TRUE(db.Insert(row));
        }
        struct KindRow {
            const char* name;
            EquipmentType type;
            EquipmentQuality quality;
            int attribute;
        };
        const KindRow kinds[] = {{"Iron Sword", EquipmentType::Weapon, EquipmentQuality::Common, 1},
                                 {"Rune Blade", EquipmentType::Weapon, EquipmentQuality::Rare, 1},
                                 {"Leather Coat", EquipmentType::Armor, EquipmentQuality::Common, 1},
                                 {"Elite Helm", EquipmentType::Helmet, EquipmentQuality::Elite, 1},
                                 {"Dawn Spear", EquipmentType::Weapon, EquipmentQuality::Legend, 1},
                                 {"Frost Blade", EquipmentType::Weapon, EquipmentQuality::Rare, 2}};
        for (const KindRow& k : kinds) {
            Equipment kind;
            kind.Name = k.name;
            kind.Type = k.type;
            kind.Quality = k.quality;
            kind.AttributeType = static_cast<AttributeType>(k.attribute);
            kind.Atk = 14.f;
            kind.Dodge = 0.5f;
            ASSERT_TRUE(db.Insert(kind));
        }
        DatabaseHelper::Instance().ClearStaticCaches();
        EquipmentEnhanceManager::ResetInstance();
    }
    void TearDown() override {
        EquipmentEnhanceManager::ResetInstance();
        GameDbFixture::TearDown();
    }

    static std::vector<EquipmentEnhance> Rules() {
        auto rule = [](EquipmentQuality q, int can, int base, int c1, int c2, int c3) {
            EquipmentEnhance r;
            r.EquipmentQuality = q;
            r.CanUpgrade = can;
            r.HasPoints = base;
            r.UpgradePoints1 = c1;
            r.UpgradePoints2 = c2;
            r.UpgradePoints3 = c3;
            return r;
        };
        return {rule(EquipmentQuality::Common, 1, 10, 100, 50, 200), rule(EquipmentQuality::Rare, 1, 40, 100, 300, 50),
                rule(EquipmentQuality::Elite, 0, 25, 30, 60, 90)};
    }

    // A new owned item of kind equipmentId, with its kind's row joined.
    EquipmentData Own(int equipmentId, int lv = 0, int heroDataId = 0, int remain = 0) {
        EquipmentData item;
        item.EquipmentId = equipmentId;
        item.Lv = lv;
        item.HeroDataId = heroDataId;
        item.RemainPoints = remain;
        EXPECT_TRUE(db.Insert(item));
        item.Equipment = DatabaseHelper::Instance().GetEquipmentById(equipmentId);
        return item;
    }
    std::optional<EquipmentData> Stored(int id) { return DatabaseHelper::Instance().GetEquipmentDataById(id); }
    // Wearer ids of the stored items, by item id order.
    std::vector<int> Wearers() {
        std::vector<int> out;
        for (const EquipmentData& item : DatabaseHelper::Instance().GetUserEquipmentData()) out.push_back(item.HeroDataId);
        return out;
    }
    void RefuseWrites(const char* event) {
        ASSERT_TRUE(db.Execute(std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event +
                               " ON EquipmentData BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    // Closes and opens the database file again, as a new run of the game would.
    void Reopen() {
        DatabaseHelper::UseConnection(nullptr);
        db.Close();
        ASSERT_TRUE(db.Open(folder.File("fixture.db"), "fixture-key"));
        Restart();
        DatabaseHelper::Instance().ClearStaticCaches();
    }
};
