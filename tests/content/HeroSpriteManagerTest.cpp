// The hero sprite registry: its lookups' edge cases on a small asset, and the shipped asset, loaded by
// the start-up, covering every hero, skill number and faction of the game's tables.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/DatabaseHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "foundation/game/GameHelper.h"
#include "meta/heroes/HeroSpriteManager.h"
#include "meta/startup/Launcher.h"
#include "tests/engine/TempFolder.h"

namespace {

using Sprite = HeroSpriteManager::Sprite;

// A sprite that is nothing but a path, so the lookups can be tested without image files.
Sprite S(const std::string& path) { return std::make_shared<const SharedSprite>(SharedSprite{path}); }

// The entries are named by their index, so the name of a result tells which entry was picked:
// "frame4" is entry 4.
std::vector<Sprite> Array(const std::string& prefix, int count) {
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(S(prefix + std::to_string(i)));
    return sprites;
}

// Turns a missing sprite into the text "none", so that found and missing results fit the same
// table of expected names.
std::string Name(const Sprite& sprite) { return sprite ? sprite->path : "none"; }

// Holds near misses next to the right names, such as H/7 beside H/007 and K/012_2b beside K/012_2,
// so a lookup that matches loosely picks the wrong one. There are four circles against five of the
// other quality sprites.
HeroSpriteManager SmallAsset() {
    HeroSpriteManager m;
    m.headPairs = {S("H/7"), S("H/007"), S("H/105"), S("H/1234")};
    m.skillIcons = {S("K/012_2"), S("K/0"), S("K/012_2b")};
    m.factionSprite = {S("F/Orc"), S("F/Human")};
    m.nameBgSprite = Array("name", 5);
    m.cardFrameBgSprite = Array("frame", 5);
    m.cardBgSprite = Array("card", 5);
    m.qualityFlagSprite = Array("flag", 5);
    m.circleBgSprite = Array("circle", 4);
    // Init comes after the fields are filled, because it examines them: the next test sees it
    // report a missing fallback icon.
    m.Init();
    return m;
}

}  // namespace

TEST(HeroSpriteManagerTest, LookupsFollowTheNamingAndQualityRules) {
    const HeroSpriteManager m = SmallAsset();
    struct Row {
        const char* what;
        Sprite got;
        const char* expected;
    };
    // Quality sprites are picked by quality minus one, so Rare gives entry 1 and Mythic entry 4.
    // Circles have one entry fewer: Common and Rare share entry 0, and Mythic gets entry 3. A
    // quality outside 1 to 5, here 0 and 6, gives entry 0.
    const std::vector<Row> rows = {
        {"head 7 is 007, not 7", m.GetHeroCardHeadById(7), "H/007"},
        {"head 105", m.GetHeroCardHeadById(105), "H/105"},
        {"head 1234 is never shortened", m.GetHeroCardHeadById(1234), "H/1234"},
        {"head without a sprite", m.GetHeroCardHeadById(8), "none"},
        {"rare name plate", m.GetNameBgSprite(HeroQuality::Rare), "name1"},
        {"rare frame", m.GetCardFrameBgSprite(HeroQuality::Rare), "frame1"},
        {"rare card", m.GetCardBgSprite(HeroQuality::Rare), "card1"},
        {"rare flag", m.GetHeroQualityFlag(HeroQuality::Rare), "flag1"},
        {"rare circle", m.GetHeroCircleBgSprite(HeroQuality::Rare), "circle0"},
        {"common circle", m.GetHeroCircleBgSprite(HeroQuality::Common), "circle0"},
        {"mythic frame", m.GetCardFrameBgSprite(HeroQuality::Mythic), "frame4"},
        {"mythic circle", m.GetHeroCircleBgSprite(HeroQuality::Mythic), "circle3"},
        {"quality 0 frame", m.GetCardFrameBgSprite(static_cast<HeroQuality>(0)), "frame0"},
        {"quality 6 flag", m.GetHeroQualityFlag(static_cast<HeroQuality>(6)), "flag0"},
        {"quality 6 circle", m.GetHeroCircleBgSprite(static_cast<HeroQuality>(6)), "circle0"},
        {"skill 2 of hero 12", m.GetSkillIcon(12, 2), "K/012_2"},
        {"a missing icon falls back to 0", m.GetSkillIcon("099_1"), "K/0"},
        {"faction by name", m.GetFactionSprite(Faction::Human), "F/Human"},
        {"faction without a sprite", m.GetFactionSprite(Faction::Undead), "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Name(row.got), row.expected);
    }
}

// A short quality array or an asset without the fallback icon is the asset's fault: no sprite and a
// message, never a read past the array.
TEST(HeroSpriteManagerTest, AShortArrayOrAMissingFallbackGivesNoSpriteAndIsLogged) {
    HeroSpriteManager m;
    // Two entries are enough for Common and Rare, while Mythic needs entry 4.
    m.cardFrameBgSprite = Array("frame", 2);
    m.circleBgSprite = {};
    // Capturing starts before Init, which logs the missing fallback itself.
    engine::LogCapture log;
    m.Init();
    EXPECT_TRUE(log.Contains("fallback skill icon \"0\" is missing", engine::LogLevel::Error));
    EXPECT_EQ(Name(m.GetCardFrameBgSprite(HeroQuality::Rare)), "frame1");
    EXPECT_EQ(m.GetCardFrameBgSprite(HeroQuality::Mythic), nullptr);
    EXPECT_EQ(m.GetHeroCircleBgSprite(HeroQuality::Common), nullptr);
    // No skill icons were given at all, so neither the name asked for nor the fallback "0" can be
    // found.
    EXPECT_EQ(m.GetSkillIcon("012_2"), nullptr);
    EXPECT_TRUE(log.Contains("cardFrameBgSprite has no entry 4", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("no skill icon \"012_2\"", engine::LogLevel::Error));
}

TEST(HeroSpriteManagerTest, TheShippedAssetCoversEveryHeroSkillAndFaction) {
    engine::testing::TempFolder folder("hero-sprites");
    ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
    engine::Engine::SetFixedStep(true, 1.f / 60.f);
    LaunchScene::Load();
    // Ticks only while the launcher is running, for ten seconds of game time at most. A launch
    // that hangs and one that ends elsewhere both fail the assertion below.
    for (int i = 0; i < 600 && Launcher::LastOutcome() == Launcher::Outcome::Running; ++i) engine::Engine::Tick(1.f / 60.f);
    ASSERT_EQ(Launcher::LastOutcome(), Launcher::Outcome::Home);
    const HeroSpriteManager* m = HeroSpriteManager::Instance();
    ASSERT_NE(m, nullptr) << "loaded by the start-up";
    const auto& heroes = DatabaseHelper::Instance().GetAllHeroes();
    ASSERT_FALSE(heroes.empty());
    for (const auto& hero : heroes) {
        SCOPED_TRACE("hero " + std::to_string(hero->Id));
        EXPECT_NE(m->GetHeroCardHeadById(hero->Id), nullptr);
        // The same lookup through the registered service, which shows that the start-up also
        // connected the registry to the interface.
        EXPECT_NE(engine::Services::Get<IHeroSpriteSource>().GetHeroCardHeadById(hero->Id), nullptr) << "through the seam";
        for (const Skill& skill : DatabaseHelper::Instance().GetHeroSkillsDistinct(hero->Id)) {
            const std::string name = HeroSpriteManager::PaddedId(hero->Id) + "_" + std::to_string(skill.SkillNum);
            // Compares names and not just against null: a missing icon would return the fallback
            // "0", which is a sprite too and would hide the gap.
            EXPECT_EQ(HeroSpriteManager::NameOf(m->GetSkillIcon(name)), name);
        }
    }
    for (Faction faction : {Faction::Human, Faction::Orc, Faction::Elves, Faction::Undead}) {
        EXPECT_NE(m->GetFactionSprite(faction), nullptr) << int(faction);
    }
    // Covers each valid quality. A quality array that is too short would give null here for the
    // higher ones.
    for (int q = 1; q <= 5; ++q) {
        const auto quality = static_cast<HeroQuality>(q);
        EXPECT_NE(m->GetCardFrameBgSprite(quality), nullptr);
        EXPECT_NE(m->GetCardBgSprite(quality), nullptr);
        EXPECT_NE(m->GetNameBgSprite(quality), nullptr);
        EXPECT_NE(m->GetHeroQualityFlag(quality), nullptr);
        EXPECT_NE(m->GetHeroCircleBgSprite(quality), nullptr);
    }
    EXPECT_EQ(HeroSpriteManager::NameOf(m->GetSkillIcon("no_such")), "0");
    // This test has no fixture, so it closes the services itself, after the last use of the
    // registry.
    GameServices::Shutdown();
}
