/*
 * Plays named animations on numbered tracks of a skeleton component, stepping 0.1 s a frame, and
 * checks track time, events and entry identity. The tests reach the tracks through State() or
 * through the component's own name and loop settings, then change time scales, activity or
 * lifetime between frames to see what still advances.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/engine/FixedStepTest.h"

namespace engine {
namespace {

// Each animation has a name, a length in seconds and its events; fire lasts 0.5 s with a shot at
// 0.3 s, so looping it gives shots at 0.3, 0.8 and 1.3 s.
std::shared_ptr<const SkeletonData> Gunman() {
    return SkeletonData::Create("gunman", {{"idle", 1.f, {}}, {"aim", 0.4f, {}}, {"fire", 0.5f, {{"shot", 0.3f}}}});
}

class SkeletonAnimationTest : public FixedStepTest {
protected:
};

TEST_F(SkeletonAnimationTest, UpdatesEachFrameByScaledTimeTimesItsTimeScale) {
    SceneObject* obj = SceneObject::Create("gunman");
    auto* skeleton = obj->AddComponent<SkeletonAnimation>(Gunman());
    int shots = 0;
    skeleton->State().AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++shots; });
    skeleton->State().SetAnimation(2, "fire", true);
    Frames(10);  // 1 s: two passes of fire, two shots
    EXPECT_EQ(shots, 2);
    // Track time keeps growing across loops; wrapped to the 0.5 s length it would not reach 1.
    EXPECT_NEAR(skeleton->State().GetCurrent(2)->TrackTime(), 1.f, 1e-5f);

    skeleton->SetTimeScale(0.f);  // frozen
    Frames(5);
    EXPECT_NEAR(skeleton->State().GetCurrent(2)->TrackTime(), 1.f, 1e-5f);
    skeleton->SetTimeScale(0.2f);
    Time::SetTimeScale(2.f);
    Frames(5);  // 0.5 s × 2 × 0.2
    EXPECT_NEAR(skeleton->State().GetCurrent(2)->TrackTime(), 1.2f, 1e-5f);
    Time::SetTimeScale(0.f);
    Frames(5);
    EXPECT_NEAR(skeleton->State().GetCurrent(2)->TrackTime(), 1.2f, 1e-5f);
    // At 1.2 the third pass is only 0.2 s in, short of its shot at 0.3 s.
    EXPECT_EQ(shots, 2);
}

TEST_F(SkeletonAnimationTest, AnimationNameDrivesTrackZeroWithTheLoopFlag) {
    SceneObject* obj = SceneObject::Create("gunman");
    auto* skeleton = obj->AddComponent<SkeletonAnimation>(Gunman());
    // The flag is set ahead of the name, and the entry that the name creates carries it.
    skeleton->SetLoop(true);
    skeleton->SetAnimationName("idle");
    TrackEntry* first = skeleton->State().GetCurrent(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Loop());
    Frames(3);
    skeleton->SetAnimationName("idle");  // already playing: not restarted
    EXPECT_EQ(skeleton->State().GetCurrent(0), first);
    EXPECT_NEAR(first->TrackTime(), 0.3f, 1e-5f);
    skeleton->SetLoop(false);
    skeleton->SetAnimationName("aim");
    EXPECT_EQ(skeleton->AnimationName(), "aim");
    EXPECT_FALSE(skeleton->State().GetCurrent(0)->Loop());
    skeleton->SetAnimationName("");
    EXPECT_EQ(skeleton->AnimationName(), "");
}

TEST_F(SkeletonAnimationTest, InactiveOrDisabledSkeletonStandsStill) {
    SceneObject* obj = SceneObject::Create("gunman");
    auto* skeleton = obj->AddComponent<SkeletonAnimation>(Gunman());
    TrackEntry* idle = skeleton->State().SetAnimation(0, "idle", true);
    skeleton->SetEnabled(false);
    Frames(3);
    // Deactivating before enabling leaves no moment when both switches are on, so each one is
    // shown to stop the skeleton alone.
    obj->SetActive(false);
    skeleton->SetEnabled(true);
    Frames(3);
    EXPECT_FLOAT_EQ(idle->TrackTime(), 0.f);
    obj->SetActive(true);
    Frames(2);
    EXPECT_NEAR(idle->TrackTime(), 0.2f, 1e-5f);
}

TEST_F(SkeletonAnimationTest, DestroyedDuringItsOwnNotificationIsSafe) {
    SceneObject* obj = SceneObject::Create("gunman");
    auto* skeleton = obj->AddComponent<SkeletonAnimation>(Gunman());
    Ref<SceneObject> ref(obj);
    // The listener holds a Ref, not a raw pointer, so a call after destruction would get null and
    // do nothing. It runs inside the skeleton's own update, which still has to return through the
    // object being destroyed.
    skeleton->State().AddCompleteListener([ref](TrackEntry&) {
        if (SceneObject* o = ref.Get()) SceneObject::Destroy(o);
    });
    skeleton->State().SetAnimation(0, "aim", false);
    // Aim lasts 0.4 s without looping, so five frames (0.5 s) are enough to complete it.
    Frames(5);
    EXPECT_FALSE(ref);
    Frames(2);  // freed at the end of the frame: no more updates reach it
}

}  // namespace
}  // namespace engine
