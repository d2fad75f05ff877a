// Weak handles: null from the moment of Destroy, never fooled by a reused slot, casts.

#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "tests/engine/core/SceneTestSupport.h"

using namespace engine;
using enginetest::SceneTest;
using enginetest::Spy;

namespace {

// A component type unrelated to Spy, for casts that must fail.
class Other : public Component {};

using RefTest = SceneTest;

TEST_F(RefTest, ReadsNullFromDestroyAndStaysNullAfterTheSlotIsReused) {
    SceneObject* o = SceneObject::Create("o");
    Spy* spy = o->AddComponent<Spy>(&journal, "S");
    Ref<SceneObject> objectRef(o);
    Ref<Spy> spyRef(spy);
    Ref<Transform> transformRef(&o->GetTransform());
    ASSERT_TRUE(objectRef);
    EXPECT_EQ(objectRef.Get(), o);
    EXPECT_EQ(spyRef->Label(), "S");

    // Kept to compare with the ids of later objects and with what the dead handle still reports.
    const uint64_t oldId = objectRef.Id();
    SceneObject::Destroy(o);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(spyRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_FALSE(o->IsAlive()) << "memory still there until the frame ends";
    Engine::Tick(0.f);

    // New objects take the freed slots; the old handles must not resolve to them.
    std::unordered_set<uint64_t> ids;
    // Each round frees its object again, so slots can be reused many times over. Every id must
    // differ from the old one, from 0 and from all the ids before it; insert reports false on a
    // repeat.
    for (int i = 0; i < 50; ++i) {
        SceneObject* fresh = SceneObject::Create("fresh");
        EXPECT_NE(fresh->InstanceId(), oldId);
        EXPECT_NE(fresh->InstanceId(), 0u);
        EXPECT_TRUE(ids.insert(fresh->InstanceId()).second);
        EXPECT_FALSE(objectRef);
        EXPECT_FALSE(spyRef);
        SceneObject::Destroy(fresh);
        Engine::Tick(0.f);
    }
    EXPECT_EQ(objectRef.Id(), oldId) << "identity survives the object";
}

TEST_F(RefTest, EqualityUpcastAndRefCast) {
    SceneObject* o = SceneObject::Create("o");
    Spy* spy = o->AddComponent<Spy>(&journal, "S");
    Other* other = o->AddComponent<Other>();

    Ref<Spy> a(spy);
    Ref<Spy> b(spy);
    // The upcast handle keeps the identity, so it resolves to the same component seen through its
    // base.
    Ref<Component> up = a;  // upcast
    Ref<Component> otherRef(other);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(up.Get(), static_cast<Component*>(spy));
    EXPECT_FALSE(up == otherRef);
    EXPECT_TRUE(Ref<Spy>() == nullptr);
    EXPECT_EQ(Ref<Spy>().Id(), 0u);

    EXPECT_EQ(RefCast<Spy>(up).Get(), spy);
    EXPECT_FALSE(RefCast<Spy>(otherRef)) << "wrong type";
    EXPECT_EQ(RefCast<Other>(otherRef).Get(), other);

    // Destroys this component alone; its object and the Other component stay.
    SceneObject::Destroy(spy);
    EXPECT_FALSE(RefCast<Spy>(up)) << "gone";
    EXPECT_TRUE(a == b) << "equality is identity, not liveness";
    // A handle to a gone object equals null, although it still equals its twin by identity.
    EXPECT_TRUE(a == nullptr);
}

}  // namespace

namespace {

// `->` and `*` on a gone object are a checked failure, never a null dereference.
TEST_F(RefTest, ArrowAndStarOnAGoneObjectAreACheckedFailure) {
    SceneObject* o = SceneObject::Create("o");
    Spy* spy = o->AddComponent<Spy>(&journal, "S");
    const Ref<Spy> ref(spy);
    const Ref<Spy> empty;
    SceneObject::Destroy(o);
    {
        // While this is in scope a bad dereference throws instead of aborting. The block must
        // close before the death test below, which needs the abort back.
        RefChecks::ThrowInsteadOfAbort release;
        LogCapture log;
        EXPECT_THROW(ref->Label(), GoneObjectError);
        EXPECT_THROW((void)(*ref).Label(), GoneObjectError);
        EXPECT_THROW(empty->Label(), GoneObjectError);
        // The id can still be read from the dead handle, so the message can name the object that
        // was meant.
        EXPECT_TRUE(log.Contains("on a gone object (id " + std::to_string(ref.Id()) + ")", LogLevel::Error));
        EXPECT_TRUE(log.Contains("Ref<enginetest::Spy>", LogLevel::Error));
    }
#ifndef NDEBUG
    // A debug build stops at the fault.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is a regular expression, so the star is escaped. The thread-safe style runs this
    // test again from its start in a child process, so the lines above must work there too.
    EXPECT_DEATH(ref->Label(), "Ref<enginetest::Spy>: -> or \\* on a gone object");
#endif
}

// Thrown inside a frame it is logged by the frame loop, which goes on with the next component.
TEST_F(RefTest, AGoneDereferenceInsideAFrameIsLoggedAndTheFrameGoesOn) {
    struct Prober : Component {
        Ref<SceneObject> target;
        int updates = 0;
        void Update() override {
            // Counted before the dereference, so a frame in which the next line throws is counted
            // as well.
            ++updates;
            (void)target->Name();
        }
    };
    SceneObject* gone = SceneObject::Create("gone");
    SceneObject* holder = SceneObject::Create("holder");
    Prober* prober = holder->AddComponent<Prober>();
    prober->target = Ref<SceneObject>(gone);
    // Gone before the first Tick, so both updates hit the failure.
    SceneObject::Destroy(gone);
    RefChecks::ThrowInsteadOfAbort release;
    LogCapture log;
    Engine::Tick(1.f / 60.f);
    Engine::Tick(1.f / 60.f);
    // The second update shows that a throw in one frame does not keep the component from running
    // in the next.
    EXPECT_EQ(prober->updates, 2);
    EXPECT_TRUE(log.Contains("on a gone object", LogLevel::Error));
}

}  // namespace
