/*
 * Checks the tweens that drive a scene object's Transform, together with the hook that steps them
 * from the engine's frame loop. The fixture clears the shared tween manager and attaches it to a
 * freshly reset engine. A test then makes its objects, starts tweens and moves time on by ticking
 * the engine, usually 0.25 s a frame. Results are read back at points of the run where the
 * expected value can be worked out by hand. Callbacks made by Note write to the fixture's log,
 * which shows what ran and in which order.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Scene objects and the engine's own frame loop: the tweens run in its Tweens phase.
class TransformTweensTest : public ::testing::Test {
protected:
    // The manager is shared by the whole process, so tweens left by an earlier test are cleared
    // before the hook is attached. The fixed seed makes the random tweens repeatable.
    void SetUp() override {
        Engine::Reset();
        TweenManager::Main().Clear();
        TweenManager::AttachToEngine();
        Engine::SetFixedStep(true, 0.25f);
        Random::SeedAll(7);
    }
    void TearDown() override {
        TweenManager::Main().Clear();
        TweenManager::DetachFromEngine();
        Engine::Reset();
    }
    // Four ticks make one second, the length of most tweens here.
    static void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Tick(0.25f);
    }
    std::vector<std::string> log;
    // The callback holds a pointer to the fixture, so it must not run after the test has ended.
    // TearDown clears the manager for the same reason.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TransformTweensTest, TargetDestroyedMidTweenIsKilledWithoutBeingTouched) {
    SceneObject* obj = SceneObject::Create("mover");
    // Runs from 0 to 4 in one second, so x is 1 after the first tick. The two callbacks are there
    // to show that neither fires when the target dies.
    Tween move = TransformTweens::Move(obj->GetTransform(), {4, 0, 0}, 1.f)
                     .SetEase(Ease::Linear)
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
    // A sequence without a target of its own keeps running; its dead child is skipped.
    SceneObject* other = SceneObject::Create("other");
    Sequence seq = Tweens::NewSequence()
                       .Append(TransformTweens::LocalMoveY(other->GetTransform(), 2.f, 1.f))
                       .InsertCallback(0.75f, Note("sequence callback"));
    Tick();
    EXPECT_NEAR(obj->GetTransform().Position().x, 1.f, 1e-5f);
    SceneObject::Destroy(obj);
    SceneObject::Destroy(other);
    Tick();  // the tweens run before the objects are freed at this frame's end
    // The handle is dead within the very frame of the destruction, while the sequence, which has
    // no target itself, goes on.
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(seq.IsActive());
    // Takes the sequence from 0.5 s to 1.25 s, past its callback at 0.75 s and its end at 1 s.
    Tick(3);  // freed memory is never reached (the sanitizer build checks)
    EXPECT_EQ(log, std::vector<std::string>{"sequence callback"});
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TransformTweensTest, EngineHookUsesScaledAndUnscaledTime) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    TransformTweens::LocalMoveX(a->GetTransform(), 1.f, 1.f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so two ticks at time scale 0 still carry
    // it to 0.5.
    TransformTweens::LocalMoveX(b->GetTransform(), 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.f);
    Tick(2);
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, 0.5f);
    Time::SetTimeScale(1.f);
    Tick();
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 0.25f);
}

TEST_F(TransformTweensTest, MovesScalesAndSingleAxes) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    SceneObject* child = SceneObject::Create("child", parent);
    Transform& t = child->GetTransform();
    t.SetLocalPosition({1, 2, 3});
    // The end is a world position. The parent stands at x = 10, so the child goes from local 1 to
    // local 4, and halfway reads 12.5 in the world and 2.5 locally.
    TransformTweens::Move(t, {14, 2, 3}, 1.f).SetEase(Ease::Linear);  // world: from 11 to 14
    TransformTweens::Scale(t, 3.f, 1.f).SetEase(Ease::Linear);
    // Overlaps the uniform scale above, which is at 2 after half a second. Reading y as 0 at that
    // moment shows that this later tween has the last word on its axis.
    TransformTweens::ScaleY(t, 0.f, 0.5f).SetEase(Ease::Linear);
    Tick(2);
    ExpectNear(t.Position(), {12.5f, 2, 3});
    ExpectNear(t.LocalPosition(), {2.5f, 2, 3});
    EXPECT_NEAR(t.LocalScale().x, 2.f, 1e-5f);
    EXPECT_NEAR(t.LocalScale().y, 0.f, 1e-5f);
    Tick(2);
    ExpectNear(t.Position(), {14, 2, 3});
    EXPECT_NEAR(t.LocalScale().z, 3.f, 1e-5f);
}

TEST_F(TransformTweensTest, RotateModes) {
    Transform& fast = SceneObject::Create("fast")->GetTransform();
    Transform& beyond = SceneObject::Create("beyond")->GetTransform();
    Transform& add = SceneObject::Create("add")->GetTransform();
    TransformTweens::LocalRotate(fast, {0, 0, 350}, 1.f).SetEase(Ease::Linear);  // the short way: -10
    TransformTweens::LocalRotate(beyond, {0, 0, 360}, 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // Each loop adds -90 degrees in half a second. The angle reads 270 after the first loop and
    // 180 after the second.
    TransformTweens::Rotate(add, {0, 0, -90}, 0.5f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear).SetLoops(2,
        LoopType::Incremental);
    Tick(2);
    EXPECT_NEAR(fast.LocalEulerAngles().z, 355.f, 1e-2f);
    EXPECT_NEAR(beyond.LocalEulerAngles().z, 180.f, 1e-2f);
    EXPECT_NEAR(add.EulerAngles().z, 270.f, 1e-2f);
    Tick();
    EXPECT_NEAR(beyond.LocalEulerAngles().z, 270.f, 1e-2f);
    Tick();
    EXPECT_NEAR(fast.LocalEulerAngles().z, 350.f, 1e-2f);
    EXPECT_NEAR(add.EulerAngles().z, 180.f, 1e-2f);  // the second loop turned on from the first's end
}

TEST_F(TransformTweensTest, JumpRisesByItsPowerAndLands) {
    Transform& t = SceneObject::Create("jumper")->GetTransform();
    t.SetPosition({0, 1, 0});
    TransformTweens::Jump(t, {4, 1, 0}, 2.f, 1, 1.f).SetEase(Ease::Linear);
    // With an ease the travel is eased but the hop keeps to plain time: highest at half the time.
    Transform& eased = SceneObject::Create("eased")->GetTransform();
    // OutQuad at a quarter of the time gives 1 - 0.75 * 0.75 = 0.4375 of the travel. At half the
    // time it gives 0.75, so x = 3, and y is 0 because the first hop has just landed.
    TransformTweens::Jump(eased, {4, 0, 0}, 2.f, 2, 1.f).SetEase(Ease::OutQuad);
    Tick();
    ExpectNear(eased.Position(), {4.f * 0.4375f, 2.f, 0});  // the top of the first of two hops
    Tick();
    ExpectNear(t.Position(), {2, 3, 0});
    ExpectNear(eased.Position(), {3, 0, 0});
    Tick();
    // The hop is a parabola, power * 4 * h * (1 - h), added to the start height: 1 + 1.5 = 2.5 at
    // h = 0.75.
    ExpectNear(t.Position(), {3, 1 + 2.f * 4.f * 0.75f * 0.25f, 0});
    Tick();
    ExpectNear(t.Position(), {4, 1, 0});
}

TEST_F(TransformTweensTest, PathEndsOnItsLastWaypoint) {
    Transform& t = SceneObject::Create("walker")->GetTransform();
    t.SetPosition({0, 0, 0});
    // The start position is not in the list; the path begins where the transform stands, which
    // makes (1, 1, 0) its middle point.
    TransformTweens::Path(t, {{1, 1, 0}, {2, 0, 0}}, 1.f).SetEase(Ease::Linear);
    Tick(2);
    ExpectNear(t.Position(), {1, 1, 0}, 0.05f);  // halfway along a symmetric path is its middle point
    Tick(2);
    ExpectNear(t.Position(), {2, 0, 0});
}

TEST_F(TransformTweensTest, ShakesStayWithinStrengthAndEndWhereTheyBegan) {
    Transform& t = SceneObject::Create("camera")->GetTransform();
    t.SetLocalPosition({5, 5, 5});
    Engine::SetFixedStep(true, 1.f / 60.f);
    // Draws from a copy, so looking at the next number does not advance the battle stream itself.
    const uint64_t battleBefore = RandomGenerator(Random::Battle()).NextU64();
    TransformTweens::ShakePosition(t, 0.5f, {0.4f, 0.4f, 0.f}, 25, 90.f, false, false).SetEase(Ease::Linear);
    float maxOffset = 0.f;
    bool moved = false;
    // Forty frames last about 0.67 s, longer than the 0.5 s shake, so the position afterwards is
    // the settled one.
    for (int i = 0; i < 40; ++i) {
        Engine::Tick(1.f / 60.f);
        const glm::vec3 d = t.LocalPosition() - glm::vec3(5, 5, 5);
        // The strength limits each axis by itself; a diagonal offset may be longer than 0.4.
        maxOffset = std::max({maxOffset, std::abs(d.x), std::abs(d.y)});
        moved = moved || glm::length(d) > 0.1f;
        EXPECT_FLOAT_EQ(d.z, 0.f);
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(maxOffset, 0.4f + 1e-5f);
    ExpectNear(t.LocalPosition(), {5, 5, 5});
    EXPECT_EQ(RandomGenerator(Random::Battle()).NextU64(), battleBefore);  // presentation stream only

    // The same seed gives the same shake.
    auto shakeTrace = [&](uint64_t seed) {
        // Seed and rotation are both put back, so two traces start from the same state. The 14
        // frames outlast the 0.2 s shake, which leaves no tween running into the next trace.
        Random::SeedAll(seed);
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        TransformTweens::ShakeRotation(t, 0.2f, {0, 0, 60}, 10, 90.f).SetEase(Ease::Linear);
        std::vector<float> zs;
        for (int i = 0; i < 14; ++i) {
            Engine::Tick(1.f / 60.f);
            zs.push_back(t.LocalEulerAngles().z);
        }
        return zs;
    };
    const std::vector<float> first = shakeTrace(11);
    EXPECT_EQ(first, shakeTrace(11));
    EXPECT_NEAR(t.LocalRotation().w, 1.f, 1e-5f);  // back to the start rotation
}

TEST_F(TransformTweensTest, PunchGoesOutAndSettles) {
    Transform& t = SceneObject::Create("punched")->GetTransform();
    TransformTweens::PunchScale(t, {0.5f, 0.5f, 0.f}, 1.f, 4, 1.f).SetEase(Ease::Linear);
    // Keys at fifths of the second: 0, +0.5, -0.375, +0.25, -0.125, 0.
    Engine::SetFixedStep(true, 0.2f);
    // The step equals the distance between two keys, so each of these frames lands on a key and
    // not between two.
    Engine::Tick(0.2f);
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-4f);
    Engine::Tick(0.2f);
    EXPECT_NEAR(t.LocalScale().x, 1.f - 0.375f, 1e-4f);
    Engine::Tick(0.6f);
    Engine::Tick(0.2f);
    Engine::Tick(0.2f);
    Engine::Tick(0.2f);
    ExpectNear(t.LocalScale(), {1, 1, 1});
}

TEST_F(TransformTweensTest, KillAndCompleteByTransform) {
    Transform& t = SceneObject::Create("button")->GetTransform();
    // Lasts 0.1 s, so the single tick of 0.25 s finishes it and it is not counted by the calls
    // below.
    TransformTweens::Scale(t, glm::vec3(0.9f, 0.85f, 1.f), 0.1f).SetUpdate(true).OnComplete(Note("squash done"));
    Tick();
    // A press: complete the running squash, then bounce back.
    t.SetLocalScale({1, 1, 1});
    TransformTweens::Scale(t, glm::vec3(0.9f, 0.85f, 1.f), 1.f).OnComplete(Note("squash"));
    // Completing needs no frame: the end scale is written and OnComplete runs inside the call.
    EXPECT_EQ(TransformTweens::Complete(t), 1);
    ExpectNear(t.LocalScale(), {0.9f, 0.85f, 1.f});
    TransformTweens::Scale(t, 1.f, 1.f).SetEase(Ease::OutBack, 5.f).OnKill(Note("bounce killed"));
    EXPECT_EQ(TransformTweens::Kill(t), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"squash done", "squash", "bounce killed"}));
    EXPECT_FALSE(Tweens::IsTweening(&t));
}

// A widget whose Object part does not sit at its start address (another base comes first).
struct Painted {
    virtual ~Painted() = default;
    glm::vec4 colour{1.f, 1.f, 1.f, 1.f};
};
// A Widget pointer and a pointer to its Component base hold different addresses. SetTarget,
// IsTweening and Complete must agree on one of them, or the lookup by widget would find nothing.
class Widget : public Painted, public Component {};

TEST_F(TransformTweensTest, ComponentTargetsDieWithTheComponentAndAreFoundByIt) {
    SceneObject* obj = SceneObject::Create("image");
    Widget* w = obj->AddComponent<Widget>();
    // Only alpha is faded, from 1 to 0, so one tick leaves 0.75.
    Tween fade = Tweens::Fade([w] { return w->colour; }, [w](glm::vec4 c) { w->colour = c; }, 0.f, 1.f)
                     .SetEase(Ease::Linear)
                     .SetTarget(w);
    Tick();
    EXPECT_FLOAT_EQ(w->colour.a, 0.75f);
    EXPECT_TRUE(Tweens::IsTweening(w));
    EXPECT_EQ(Tweens::Complete(w), 1);
    EXPECT_FLOAT_EQ(w->colour.a, 0.f);

    Tween again = Tweens::Fade([w] { return w->colour; }, [w](glm::vec4 c) { w->colour = c; }, 1.f, 1.f).SetTarget(w);
    // Destroys the component alone; its scene object stays. The getter and setter hold the raw
    // pointer, so the tween has to end before the widget is freed.
    SceneObject::Destroy(w);
    Tick();
    EXPECT_FALSE(again.IsActive());
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace engine
