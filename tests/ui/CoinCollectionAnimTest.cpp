/*
 * Launches flights of coin and gem icons and checks how many icons are built, where they land and
 * which callbacks run in what order. The fixture registers stand-alone icon templates that count
 * each build in `made`, and Recording() turns callbacks into strings in `calls`, so a whole flight
 * can be compared as a list. Show only starts a flight; the frames run afterwards spawn the icons
 * and bring them in.
 */
#include "ui/anim/CoinCollectionAnim.h"

#include <gtest/gtest.h>

#include "ButtonTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class CoinCollectionAnimTest : public uitest::ButtonTestScene {
protected:
    void SetUp() override {
        ButtonTestScene::SetUp();
        for (const char* path : {CoinCollectionAnim::COIN_TEMPLATE, CoinCollectionAnim::GEM_TEMPLATE}) {
            engine::TemplateRegistry::Register(path, [this](engine::SceneObject& root) {
                auto* flight = root.AddComponent<CoinCollectionAnim>();
                // The sprite starts with alpha 0, so an alpha of 1 later on can only come from the
                // flight's fade.
                engine::SceneObject* icon = engine::SceneObject::Create("Sprite", &root);
                auto* sprite = icon->AddComponent<engine::SpriteRenderer>();
                sprite->SetColor({1, 1, 1, 0});
                flight->_coinSprite = sprite;
                ++made;
            });
        }
    }
    // The builders capture this fixture, so they must leave the registry before it dies. One test
    // has already unregistered the gem template by then, so Unregister has to accept a path that
    // is gone.
    void TearDown() override {
        engine::TemplateRegistry::Unregister(CoinCollectionAnim::COIN_TEMPLATE);
        engine::TemplateRegistry::Unregister(CoinCollectionAnim::GEM_TEMPLATE);
        ButtonTestScene::TearDown();
    }
    // Each callback leaves one string, and the middle one also records its argument, so an arrival
    // that passes 0 reads "any 0".
    std::shared_ptr<CoinCallBack> Recording() {
        return std::make_shared<CoinCallBack>([this] { calls.push_back("begin"); },
                                              [this](int value) { calls.push_back("any " + std::to_string(value)); },
                                              [this] { calls.push_back("complete"); });
    }
    int Count(const std::string& what) const { return int(std::count(calls.begin(), calls.end(), what)); }

    std::vector<std::string> calls;
    int made = 0;
};

TEST_F(CoinCollectionAnimTest, CountsAreClampedAndCallbacksRunInArrivalOrder) {
    struct Case {
        int total, icons;
    };
    // The icon count is the total clamped to 1..15: 0 and -4 still fly one icon, and 100 flies 15.
    for (const Case& c : {Case{0, 1}, Case{-4, 1}, Case{1, 1}, Case{2, 2}, Case{100, 15}}) {
        SCOPED_TRACE(c.total);
        calls.clear();
        made = 0;
        CoinCollectionAnim::Show(true, c.total, {0, 0, 0}, {3, 8, 0}, Recording());
        Wait(3.5f);
        EXPECT_EQ(made, c.icons);
        EXPECT_EQ(Count("any 0"), c.icons);
        EXPECT_EQ(Count("begin"), 1);
        EXPECT_EQ(Count("complete"), 1);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "begin");
        if (c.icons == 1) {
            EXPECT_EQ(calls, (std::vector<std::string>{"begin", "complete", "any 0"}));
        }
        if (c.icons > 1) {
            EXPECT_EQ(calls[1], "any 0") << "onComplete waits for the last arrival";
            // onComplete runs just before the last icon's own arrival callback. Two icons give
            // begin, any 0, complete, any 0; fifteen give 17 entries with "complete" at index 15.
            EXPECT_EQ(calls[calls.size() - 2], "complete");
        }
    }
    EXPECT_TRUE(engine::FindFirstObjectOfType<CoinCollectionAnim>(true) == nullptr) << "every icon destroyed itself";

    // Fifteen icons fall into three groups of five by index: 4 is still in group 0, 5 opens group
    // 1 and 14 is in group 2.
    const int groups15[15] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(CoinCollectionAnim::CoinIndex(i, 15), groups15[i]) << i;
    EXPECT_EQ(CoinCollectionAnim::CoinIndex(1, 2), 1);

    made = 0;
    CoinCollectionAnim::Show(false, 3, {0, 0, 0}, {1, 1, 0}, nullptr);  // no callbacks: still flies
    Wait(3.f);
    EXPECT_EQ(made, 3);
}

TEST_F(CoinCollectionAnimTest, AnIconLandsAtItsTargetAndFadesIn) {
    glm::vec3 landed{-1.f};
    // The first callback reads the icon's position, so a value at the target shows that it runs on
    // the first arrival and not at launch. `landed` starts at -1 on each axis, far from the
    // target, so a callback that never ran would fail the distance check.
    CoinCollectionAnim::Show(true, 1, {0, 0, 0}, {3, 8, 0}, std::make_shared<CoinCallBack>([&landed] {
        if (auto* icon = engine::FindFirstObjectOfType<CoinCollectionAnim>()) landed = icon->_coinSprite->GetTransform().Position();
    }, nullptr, [this] { calls.push_back("complete"); }));
    Frame();
    auto* icon = engine::FindFirstObjectOfType<CoinCollectionAnim>();
    ASSERT_NE(icon, nullptr);
    engine::SpriteRenderer* sprite = icon->_coinSprite.Get();
    EXPECT_EQ(sprite->SortingLayerName(), "UI");
    // After 73 frames in all (about 1.22 s) the icon is fully faded in but has not arrived; 12
    // frames later it has.
    Wait(1.2f);
    EXPECT_NEAR(sprite->Color().a, 1.f, 1e-3f);
    EXPECT_NEAR(sprite->GetTransform().LocalScale().x, 0.45f, 1e-3f);
    EXPECT_TRUE(calls.empty());
    Wait(0.2f);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_LT(glm::distance(landed, glm::vec3(3, 8, 0)), 1e-3f) << "it arrived at the counter";
}

TEST_F(CoinCollectionAnimTest, DeathsCountAsArrivalsSoTheFlightAlwaysCompletesOnce) {
    // The scene goes away in the middle: the icons in the air and the ones never spawned count.
    CoinCollectionAnim::Show(true, 10, {0, 0, 0}, {3, 8, 0}, Recording());
    // Icons spawn one after another, so 27 frames leave some built and some still to come. The ten
    // arrivals expected below are both kinds added together.
    Wait(0.45f);
    EXPECT_GT(made, 2);
    EXPECT_LT(made, 10);
    engine::Engine::LoadScene("Nowhere");
    Frame();
    EXPECT_EQ(Count("begin"), 1);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_EQ(Count("any 0"), 10);
    Wait(3.f);
    EXPECT_EQ(Count("complete"), 1) << "once";

    // No template: the icons cannot fly and count as arrived.
    calls.clear();
    engine::TemplateRegistry::Unregister(CoinCollectionAnim::GEM_TEMPLATE);
    engine::LogCapture log;
    CoinCollectionAnim::Show(false, 4, {0, 0, 0}, {3, 8, 0}, Recording());
    Wait(1.f);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_EQ(Count("any 0"), 4);
    EXPECT_TRUE(log.Contains("no icon template", engine::LogLevel::Error));

    // No home screen to fly to: nothing flies, and the caller hears at once.
    calls.clear();
    made = 0;
    CoinCollectionAnim::ShowToCounter(true, 5, {0, 0, 0}, Recording());
    // Checked before any frame runs, so the callbacks must come from inside the call. Five coins
    // give a single "any 0" here, not five.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "complete", "any 0"}));
    Wait(1.f);
    EXPECT_EQ(made, 0);
}

TEST_F(CoinCollectionAnimTest, FlightsDrawOnlyFromThePresentationStream) {
    engine::Random::SeedAll(7);
    const int plain = engine::Random::Battle().Range(0, 1000000);
    // Seeding again with 7 rewinds the battle stream. If the flight drew from it even once, the
    // next value would be a later one in the sequence and would not match `plain`.
    engine::Random::SeedAll(7);
    CoinCollectionAnim::Show(true, 15, {0, 0, 0}, {3, 8, 0}, nullptr);
    Wait(3.f);
    EXPECT_EQ(engine::Random::Battle().Range(0, 1000000), plain);
}

}  // namespace
