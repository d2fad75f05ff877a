/*
 * Drives a sprite-frame player tick by tick and reads the sprite name from its Image. The fixture
 * builds the object inactive, fills in four frames and a loop listener, then activates it; the
 * tests cover the endless loop, pausing, a play with a fixed loop count and rejected input.
 */
#include "foundation/ostrel/ImageFrame.h"

#include <gtest/gtest.h>

#include "OstrelSceneTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

class ImageFrameTest : public ostreltest::OstrelSceneTest {
protected:
    ImageFrame* MakeFrames(bool playOnAwake) {
        engine::SceneObject* object = engine::SceneObject::Create("Frames");
        // Activation is what starts playOnAwake, so image, sprites and listener must be in place
        // first.
        object->SetActive(false);
        image = object->AddComponent<engine::Image>();
        auto* frames = object->AddComponent<ImageFrame>();
        frames->image = image;
        frames->sprites = {"f0", "f1", "f2", "f3"};
        frames->playOnAwake = playOnAwake;
        frames->AddLoopListener([this] { loopTimes.push_back(float(engine::Time::ScaledTime())); });
        object->SetActive(true);
        return frames;
    }
    engine::Image* image = nullptr;
    std::vector<float> loopTimes;
};

TEST_F(ImageFrameTest, FourFramesAtTwelvePerSecondLoopEveryThirdOfASecondForever) {
    MakeFrames(true);
    std::vector<std::string> seen;
    for (int i = 0; i < 58; ++i) {  // just under a second: three loops
        Frame();
        // Only changes are recorded, so a sprite held for several ticks counts once.
        if (seen.empty() || seen.back() != image->Sprite()) seen.push_back(image->Sprite());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f0", "f1", "f2", "f3", "f0", "f1", "f2", "f3"}));
    ASSERT_GE(loopTimes.size(), 2u);
    // Four frames at 12 a second take 0.333 s; the tolerance is a little over one tick of 0.0167
    // s.
    EXPECT_NEAR(loopTimes[1] - loopTimes[0], 1.f / 3.f, 0.02f);
    Wait(5.f);
    EXPECT_GT(loopTimes.size(), 15u) << "forever";
}

TEST_F(ImageFrameTest, PauseThenUnPauseRestartsAndAFixedPlayStopsOnTheLastFrame) {
    ImageFrame* frames = MakeFrames(true);
    Wait(0.2f);  // on frame 2
    // 0.2 s at 12 a second is 2.4 frames, so index 2 shows.
    EXPECT_EQ(image->Sprite(), "f2");
    frames->Pause();
    Wait(0.5f);
    EXPECT_EQ(image->Sprite(), "f2");
    frames->UnPause();
    Frame();
    EXPECT_EQ(image->Sprite(), "f0") << "from the first frame again";

    loopTimes.clear();
    frames->Play(0.5f, 2);
    Wait(4.5f);
    EXPECT_EQ(loopTimes.size(), 2u);
    EXPECT_EQ(image->Sprite(), "f3");
}

TEST_F(ImageFrameTest, WrongIndicesAndEarlySpeedChangesAreLoggedAndIgnored) {
    ImageFrame* frames = MakeFrames(false);
    engine::LogCapture log;
    // Nothing is playing yet, as playOnAwake was false, so there is no speed to change.
    frames->ChangeSpeed(2.f);
    EXPECT_TRUE(log.Contains("ChangeSpeed before", engine::LogLevel::Error));
    frames->ChangeSprite(4);
    frames->ChangeSprite(-1);
    EXPECT_TRUE(log.Contains("outside the 4 frames", engine::LogLevel::Error));
    // A list shorter than the four frames is refused whole, while a longer one is cut to its first
    // four.
    frames->ChangeSprite(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(frames->sprites, (std::vector<std::string>{"f0", "f1", "f2", "f3"}));
    frames->ChangeSprite(std::vector<std::string>{"a", "b", "c", "d", "e"});
    EXPECT_EQ(frames->sprites, (std::vector<std::string>{"a", "b", "c", "d"})) << "the frame list keeps its length";
    frames->ChangeSprite(2);
    EXPECT_EQ(image->Sprite(), "c");
    frames->Reset();
    EXPECT_EQ(image->Sprite(), "a");
}

}  // namespace
