/*
 * Exercises CorvaUtil, its Ostrel counterpart, Utils and ScreenHelper over text encoding, number
 * formatting, lists, geometry, colours and scene objects. Many checks are tables of an input and
 * its exact result, with the edge cases in the rows. Engine, screen and tween state is shared
 * between tests and there is no fixture here, so the tests that create objects or resize the
 * screen do their own resets.
 */
#include "foundation/util/CorvaUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "foundation/ostrel/CorvaUtil.h"
#include "foundation/util/ScreenHelper.h"
#include "foundation/util/Utils.h"

namespace {

TEST(CorvaUtilTest, Base64AndMd5) {
    struct Row {
        std::string text, base64;
    };
    // One, two and three input bytes end in two, one and no padding characters. The later rows
    // hold bytes above 127 and a zero byte; the explicit length of 2 is needed because a C string
    // would end at that zero.
    const std::vector<Row> rows = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"h\xC3\xA9ros", "aMOpcm9z"},
        {std::string("\x00\xff", 2), "AP8="},
    };
    for (const Row& row : rows) {
        // The encoded text labels the row because it is printable, while the raw text may hold a
        // zero byte.
        SCOPED_TRACE(row.base64);
        EXPECT_EQ(CorvaUtil::Base64Encode(row.text), row.base64);
        EXPECT_EQ(CorvaUtil::Base64Decode(row.base64), std::optional<std::string>(row.text));
    }
    // In turn: a length that is not a multiple of four, too much padding, a character outside the
    // alphabet, data after padding, and padding at the front.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg="}) {
        SCOPED_TRACE(bad);
        engine::LogCapture capture;
        EXPECT_FALSE(CorvaUtil::Base64Decode(bad).has_value());
        EXPECT_TRUE(capture.Contains("not Base64", engine::LogLevel::Error));
    }
    EXPECT_EQ(CorvaUtil::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CorvaUtil::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Ostrel::CorvaUtil::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// Numbers stay as they are below 10000; from there on they are divided by 1000 and cut, not
// rounded, so 12999 becomes "12K". Negative numbers are not shortened, whatever their size.
TEST(CorvaUtilTest, ShortNumberTexts) {
    struct Row {
        int value;
        const char* text;
    };
    for (const Row& row : std::vector<Row>{{0, "0"}, {9999, "9999"}, {10000, "10K"}, {12999, "12K"},
                                           {999999, "999K"}, {-50000, "-50000"}, {2147483647, "2147483K"}}) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(CorvaUtil::FormatString(row.value), row.text);
    }
    EXPECT_EQ(CorvaUtil::FormatString(12345.9f), "12K");
    // The fraction is dropped first, so -0.9 becomes a plain 0 without a minus sign.
    EXPECT_EQ(CorvaUtil::FormatString(-0.9f), "0");
    EXPECT_EQ(CorvaUtil::FormatString(1e20f), "2147483K");  // saturates instead of overflowing

    EXPECT_EQ(Utils::FormatNumberWithComma(0), "0");
    EXPECT_EQ(Utils::FormatNumberWithComma(999), "999");
    EXPECT_EQ(Utils::FormatNumberWithComma(1234567), "1,234,567");
    EXPECT_EQ(Utils::FormatNumberWithComma(-1000), "-1,000");
    // The smallest 64-bit value, written as a subtraction because its magnitude does not fit a
    // long long literal. For the same reason a formatter cannot simply negate it before grouping
    // the digits.
    EXPECT_EQ(Utils::FormatNumberWithComma(-9223372036854775807LL - 1), "-9,223,372,036,854,775,808");
}

// Clone adds 100, so a result made through Clone differs from a plain copy: 1 becomes 101.
struct Copyable {
    int v;
    std::unique_ptr<Copyable> Clone() const { return std::make_unique<Copyable>(Copyable{v + 100}); }
};

TEST(CorvaUtilTest, ListHelpers) {
    std::vector<int> list = {1, 2};
    // 2 is already in the list and is not added again; 3 is new and goes to the end.
    CorvaUtil::AddNoContains(list, 2);
    CorvaUtil::AddNoContains(list, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    // Removing a missing value returns false and leaves the list alone.
    EXPECT_FALSE(CorvaUtil::RemoveContains(list, 9));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(CorvaUtil::RemoveContains(list, 2));
    EXPECT_EQ(list, (std::vector<int>{1, 3}));

    std::vector<std::unique_ptr<Copyable>> items;
    items.push_back(std::make_unique<Copyable>(Copyable{1}));
    // A null entry stays null in the clone, so positions and size match the source.
    items.push_back(nullptr);
    const auto clones = CorvaUtil::DeepClone(items);
    ASSERT_EQ(clones.size(), 2u);
    EXPECT_EQ(clones[0]->v, 101);
    EXPECT_NE(clones[0].get(), items[0].get());
    EXPECT_EQ(clones[1], nullptr);

    // The text lists the queue from front to back, separated by commas.
    EXPECT_EQ(Ostrel::CorvaUtil::ToListString(Ostrel::CorvaUtil::ToQueue(std::vector<int>{4, 5, 6})), "4,5,6");
    // A space after a comma is accepted and does not come back when the queue is written out.
    auto parsed = Ostrel::CorvaUtil::ToIntQueue("7, 8,-9");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(Ostrel::CorvaUtil::ToListString(*parsed), "7,8,-9");
    engine::LogCapture capture;
    // One bad entry fails the whole parse: a letter, nothing between two commas, or a number too
    // large for int.
    EXPECT_FALSE(Ostrel::CorvaUtil::ToIntQueue("1,x").has_value());
    EXPECT_FALSE(Ostrel::CorvaUtil::ToIntQueue("1,,2").has_value());
    EXPECT_FALSE(Ostrel::CorvaUtil::ToIntQueue("99999999999").has_value());
}

TEST(CorvaUtilTest, GeometryAndColours) {
    const std::vector<glm::vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(Ostrel::CorvaUtil::PtInPolygon({0.5f, 0.5f}, square));
    EXPECT_FALSE(Ostrel::CorvaUtil::PtInPolygon({3.f, 0.5f}, square));
    EXPECT_FALSE(Ostrel::CorvaUtil::PtInPolygon({-0.5f, 0.5f}, square));
    EXPECT_FALSE(Ostrel::CorvaUtil::PtInPolygon({0.5f, 1.5f}, square));

    const glm::vec3 a{0, 0, 0}, b{1, 2, 0}, c{2, 0, 0};
    // A count of 2 samples the curve at one half and at the end; the start point is left out. At
    // one half the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2
    // = 1.
    const auto two = Utils::GetBeizerList(a, b, c, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], glm::vec3(1.f, 1.f, 0.f));  // the midpoint of the curve
    EXPECT_EQ(two[1], c);
    EXPECT_TRUE(Utils::GetBeizerList(a, b, c, 0).empty());
    EXPECT_EQ(Ostrel::CorvaUtil::GetBeizerList(a, b, c, 4).back(), c);

    // Here the six digits come without a leading '#'. Hex 80 is 128, and alpha is 1 because none
    // is given.
    const glm::vec4 colour = Ostrel::CorvaUtil::FormatColor("FF8000");
    EXPECT_FLOAT_EQ(colour.r, 1.f);
    EXPECT_FLOAT_EQ(colour.g, 128.f / 255.f);
    EXPECT_FLOAT_EQ(colour.b, 0.f);
    EXPECT_FLOAT_EQ(colour.a, 1.f);
    engine::LogCapture capture;
    // Text that does not parse gives opaque black.
    EXPECT_EQ(Ostrel::CorvaUtil::FormatColor("red"), glm::vec4(0.f, 0.f, 0.f, 1.f));
}

struct Marker : engine::Component {};

TEST(CorvaUtilTest, SceneHelpers) {
    engine::Engine::Reset();
    engine::SceneObject* object = engine::SceneObject::Create("o");
    // The first call adds the component and the second finds it, so the object ends up with
    // exactly one.
    Marker* first = Utils::GetOrAddComponent<Marker>(object);
    EXPECT_EQ(Utils::GetOrAddComponent<Marker>(object), first);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(Utils::GetOrAddComponent<Marker>(nullptr), nullptr);

    // The helper takes a component but switches the object that owns it.
    Ostrel::CorvaUtil::SetActive(first, false);
    EXPECT_FALSE(object->ActiveSelf());
    engine::SceneObject::Destroy(object);
    Ostrel::CorvaUtil::SetActive(first, true);  // destroyed: ignored
    Ostrel::CorvaUtil::SetActive(nullptr, true);
    engine::Engine::Reset();

    engine::LogCapture capture;
    Utils::Log("hero", 7, 1.5);
    ASSERT_EQ(capture.Lines().size(), 1u);
    // A space follows every value, including the last one.
    EXPECT_EQ(capture.Lines()[0].text, "hero 7 1.5 ");
}

TEST(CorvaUtilTest, ScreenRatios) {
    struct Row {
        int w, h;
        bool pad;
        float match;
    };
    // The width to height ratios are 0.5625, 0.75, 0.7, 0.65 and 0.6. The pad test and the match
    // value have different limits: 0.65 already counts as a pad but still gives match 0, while 0.7
    // gives 1.
    const std::vector<Row> rows = {
        {1080, 1920, false, 0.f}, {1536, 2048, true, 1.f}, {700, 1000, true, 1.f}, {650, 1000, true, 0.f},
        {600, 1000, false, 0.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h));
        engine::Screen::SetSize(row.w, row.h);
        // The pad answer is kept after the first query, so it has to be cleared after each change
        // of size.
        ScreenHelper::ResetForTests();
        EXPECT_EQ(ScreenHelper::IsPad(), row.pad);
        EXPECT_EQ(Utils::GetMatchWidthOrHeight(), row.match);
    }
    ScreenHelper::ResetForTests();
    engine::Screen::SetSize(1080, 1920);
    EXPECT_FALSE(ScreenHelper::IsPad());
    engine::Screen::SetSize(1536, 2048);
    EXPECT_FALSE(ScreenHelper::IsPad());  // decided once
    // The aspect ratio, unlike the pad answer, follows the current size: 1536 / 2048 = 0.75.
    EXPECT_FLOAT_EQ(Utils::GetAspectRatio(), 0.75f);
    engine::Screen::Reset();
    ScreenHelper::ResetForTests();
}

}  // namespace

#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// When an object has both a group and a sprite, the helpers write to the group and leave the
// sprite's own order at 0.
TEST(CorvaUtilTest, SortingPrefersTheGroupOverTheSprite) {
    engine::Engine::Reset();
    engine::SceneObject* bare = engine::SceneObject::Create("bare");
    engine::SceneObject* sprite = engine::SceneObject::Create("sprite");
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* grouped = engine::SceneObject::Create("grouped");
    auto* groupSprite = grouped->AddComponent<engine::SpriteRenderer>();
    auto* group = grouped->AddComponent<engine::SortingGroup>();

    // An object with neither renderer nor group gives no value, just as a null object does.
    EXPECT_EQ(CorvaUtil::SetSortingLayer(bare, "Effect"), std::nullopt);
    EXPECT_EQ(CorvaUtil::SetSortingLayer(nullptr, "Effect"), std::nullopt);
    // The return value is the layer name from before the change, so a caller can put it back
    // later.
    EXPECT_EQ(CorvaUtil::SetSortingLayerAndOrder(sprite, "Hero", 4), std::optional<std::string>("Default"));
    EXPECT_EQ(renderer->SortingOrder(), 4);
    EXPECT_EQ(CorvaUtil::SetSortingLayer(grouped, "UI"), std::optional<std::string>("Default"));
    CorvaUtil::SetSortingOrder(grouped, 9);
    EXPECT_EQ(group->SortingLayerName(), "UI");
    EXPECT_EQ(group->SortingOrder(), 9);
    EXPECT_EQ(groupSprite->SortingOrder(), 0);  // the group takes it

    std::string layer;
    int order = -1;
    CorvaUtil::GetSortingLayerAndOrder(sprite, layer, order);
    EXPECT_EQ(layer, "Hero");
    EXPECT_EQ(order, 4);
    // Both outputs still hold "Hero" and 4 from the call before, so this shows that the defaults
    // are really written for an object with nothing to sort.
    CorvaUtil::GetSortingLayerAndOrder(bare, layer, order);
    EXPECT_EQ(layer, "Default");
    EXPECT_EQ(order, 0);

    renderer->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    CorvaUtil::SetAlpha(renderer, 0.5f);
    EXPECT_EQ(renderer->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    // The separate alpha argument wins over the one inside the colour, 0.25 instead of 1.
    CorvaUtil::SetColor(renderer, {1.f, 0.f, 0.f, 1.f}, 0.25f);
    EXPECT_EQ(renderer->Color(), glm::vec4(1.f, 0.f, 0.f, 0.25f));
    // A bare nullptr would not say which overload is meant, hence the cast.
    CorvaUtil::SetAlpha(static_cast<engine::SpriteRenderer*>(nullptr), 1.f);
    engine::Engine::Reset();
}

TEST(CorvaUtilTest, ParticleFadeMovesBothAlphaKeys) {
    engine::Engine::Reset();
    engine::Tweens::KillAll();
    auto* particle = engine::SceneObject::Create("fx")->AddComponent<engine::ParticleSystem>();
    engine::Tween tween = Ostrel::CorvaUtil::DoFade(particle, 0.f, 1.f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(particle->GetColorOverLifetime().enabled);
    // Six steps make 0.6 of the one second. The easing is not set here, so the value is only
    // required to lie strictly between the two ends.
    for (int i = 0; i < 6; ++i) engine::TweenManager::Main().Step(0.1f, 0.1f);
    const float mid = particle->GetColorOverLifetime().from.a;
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    // Both keys must carry the same alpha; with only one moved, particles would still change
    // opacity over their lifetime.
    EXPECT_FLOAT_EQ(particle->GetColorOverLifetime().to.a, mid);
    // The total is now 1.6 seconds, well past the end, so rounding in the summed steps cannot
    // leave the tween unfinished.
    for (int i = 0; i < 10; ++i) engine::TweenManager::Main().Step(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(particle->GetColorOverLifetime().from.a, 0.f);
    // Only alpha is faded; red keeps its 1.
    EXPECT_FLOAT_EQ(particle->GetColorOverLifetime().to.r, 1.f);
    // A null particle system gives a tween that is not active rather than a crash.
    EXPECT_FALSE(Ostrel::CorvaUtil::DoFade(nullptr, 0.f, 1.f).IsActive());
    engine::Tweens::KillAll();
    engine::Engine::Reset();
}

}  // namespace
