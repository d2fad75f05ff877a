/*
 * Steps an effect player frame by frame and checks when its effects start and end, what they write
 * to the transform or image, and how it handles loops, pauses, inversion and effects that cannot
 * run. The helpers put effects into the player's list for their kind, and the player runs them by
 * m_ID in groups, where a joining effect starts with its leader. Listeners write each start and
 * end to a journal with the frame count since Begin, so order and timing can be compared. The last
 * test covers the spline on its own.
 */
#include "ui/anim/TovanTransformEffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ButtonTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "ui/anim/BezierSpline.h"

namespace {

using Journal = std::vector<std::string>;

class TovanTransformEffectTest : public uitest::ButtonTestScene {
protected:
    // The player sits on an object of its own and moves the scene's object. Call this before Wait
    // or Move, which append to the player's lists and would otherwise go through a null pointer.
    TovanTransformEffect* MakePlayer() {
        engine::SceneObject* holder = engine::SceneObject::Create("Effects");
        player = holder->AddComponent<TovanTransformEffect>();
        player->SetEffectObj(&object->GetTransform());
        return player;
    }
    // A wait effect that notes its start and end with the frame count.
    std::shared_ptr<WaitEffect> Wait(int id, float seconds, bool joins = false) {
        auto effect = std::make_shared<WaitEffect>();
        effect->m_ID = id;
        effect->m_Time = seconds;
        effect->PlayAtSameTimeAsBeforeAnim = joins;
        Record(*effect, std::to_string(id));
        player->m_waitEffects.push_back(effect);
        return effect;
    }
    // The listeners capture the name by value because callers pass temporary strings, and the
    // events fire long after this call has returned.
    void Record(TransformEffect& effect, const std::string& name) {
        effect.ins_beforePlayingTheEffectEvent = true;
        effect.ins_afterPlayingTheEffectEvent = true;
        effect.beforePlayingTheEffectEvent.AddListener([this, name] { Note("before " + name); });
        effect.afterPlayingTheEffectEvent.AddListener([this, name] { Note("after " + name); });
    }
    // Writes lines such as "after 1 @13". The frame is relative to the last Begin, so call that
    // just before the play being measured.
    void Note(const std::string& what) { journal.push_back(what + " @" + std::to_string(engine::Time::FrameCount() - startFrame)); }
    void Begin() { startFrame = engine::Time::FrameCount(); }
    // The ID and time keep their defaults, so a test that mixes this move with other effects has
    // to set m_ID itself to fix the order.
    std::shared_ptr<MoveEffect> Move(glm::vec3 from, glm::vec3 to) {
        auto move = std::make_shared<MoveEffect>();
        move->StartVec = from;
        move->EndVec = to;
        player->m_moveEffects.push_back(move);
        return move;
    }

    // Steps by frames because this fixture's own Wait, which adds an effect, hides the scene's
    // timed one.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    TovanTransformEffect* player = nullptr;
    Journal journal;
    int startFrame = 0;
};

TEST_F(TovanTransformEffectTest, HasEnumSplitsFlagsAndGetTimeCountsFramesOrGivesUp) {
    struct Row {
        int value;
        EffectElement flag;
        bool expected;
    };
    // A flag matches when its bit is part of the value: 5 is 4 + 1 and 24 is 16 + 8. The value -1
    // has every bit set and so matches, while 0 has none.
    for (const Row& r : {Row{-1, EffectElement::Color, true}, Row{5, EffectElement::Scale, true},
                         Row{5, EffectElement::Move, true}, Row{5, EffectElement::Rotation, false},
                         Row{0, EffectElement::Move, false}, Row{-2, EffectElement::Move, false},
                         Row{24, EffectElement::Wait, true}}) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(TovanTransformEffect::HasEnum(static_cast<EffectElement>(r.value), r.flag), r.expected);
    }
    MoveEffect move;
    move.m_Time = 0.f;
    EXPECT_EQ(move.GetTime(1.f / 60.f), 0.f);
    move.m_Time = 1.f;
    EXPECT_NEAR(move.GetTime(1.f / 60.f), 61.f / 60.f, 1e-4f) << "a step while the elapsed time is at most m_Time";
    move.m_SpeedAnimCurve = engine::AnimationCurve::Constant(0.f, 1.f, 0.f);
    EXPECT_EQ(move.GetTime(1.f / 60.f), -1.f) << "a zero speed curve, even unused";
    move.isUseSpeed = true;
    // The speed falls from 1 to -1, so the elapsed time stalls where the speed reaches 0 and never
    // gets to m_Time. The result -1 means that there is no finite estimate.
    move.m_SpeedAnimCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, -1.f);
    EXPECT_EQ(move.GetTime(1.f / 60.f), -1.f) << "a curve that turns negative never ends: capped";
    move.m_SpeedAnimCurve = engine::AnimationCurve::Constant(0.f, 1.f, 1.7f);
    // Each frame adds 1.7/60 s. After 35 steps the elapsed time is 0.992 s, still at most 1, so a
    // 36th step is taken and the estimate is 0.6 s.
    EXPECT_NEAR(move.GetTime(1.f / 60.f), 36.f / 60.f, 1e-4f) << "1.7 times the speed: 36 frames";
    WaitEffect wait;
    wait.m_Time = 0.5f;
    wait.isUseSpeed = true;
    wait.m_SpeedAnimCurve = engine::AnimationCurve::Constant(0.f, 1.f, 3.f);
    MakePlayer();
    auto* effect = player;
    auto shared = std::make_shared<WaitEffect>(wait);
    effect->m_waitEffects.push_back(shared);
    effect->PlayEffect(false);
    // At triple speed the half second would be over after about 10 frames. Still playing after 20
    // and finished by 35 fits the plain 0.5 s, which is 30 frames.
    Frames(20);
    EXPECT_TRUE(effect->IsPlaying()) << "a wait ignores the speed curve";
    Frames(15);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(TovanTransformEffectTest, ForwardGroupsFollowTheirLeaderAndInvertedGroupsEndTogether) {
    MakePlayer();
    // The times lie off the 1/60 s grid, so rounding cannot add or drop a step: 0.21 s is 12.6
    // frames and takes 13 steps. Likewise 0.51 s takes 31, 0.11 s takes 7 and 0.31 s takes 19.
    Wait(1, 0.21f);
    Wait(2, 0.51f, true);
    Wait(3, 0.11f);
    Wait(4, 0.31f, true);
    player->ins_beforePlayingTheEffectEvent = player->ins_afterPlayingTheEffectEvent = true;
    player->beforePlayingEvent.AddListener([this] { Note("play before"); });
    player->aftorPlayingEvent.AddListener([this] { Note("play after"); });
    // Returns the frame of the first journal line with this name. Matching up to " @" keeps
    // "before 1" from finding "before 10". A missing line fails the test and gives -1.
    const auto at = [this](const std::string& what) {
        for (const std::string& line : journal) {
            if (line.rfind(what + " @", 0) == 0) return std::stoi(line.substr(what.size() + 2));
        }
        ADD_FAILURE() << what << " missing";
        return -1;
    };
    Begin();
    player->PlayEffect(false);
    player->PlayEffect(false);  // ignored while playing
    Frames(60);
    EXPECT_EQ(at("play before"), 0);
    EXPECT_EQ(at("before 1"), 0);
    EXPECT_EQ(at("before 2"), 0) << "2 joins 1";
    EXPECT_NEAR(at("after 1"), 13, 1) << "0.21 s: 13 steps, then the end";
    EXPECT_EQ(at("before 3"), at("after 1")) << "the next group follows the leader";
    EXPECT_EQ(at("before 4"), at("after 1"));
    EXPECT_EQ(at("play after"), at("after 3")) << "the play ends with the last leader";
    // Effect 3 starts near frame 13 and ends near 20, which closes the play. Effects 2 and 4
    // joined their leaders and run on to about 31 and 32, so their ends come later.
    EXPECT_GT(at("after 4"), at("play after"));
    EXPECT_GT(at("after 2"), at("play after"));
    journal.clear();

    Begin();
    player->PlayEffect(true);
    // The inverted groups last as long as their longest members, 19 and 31 steps, so the whole
    // play needs about 50 frames and fits well within 90.
    Frames(90);
    // Descending: {4, 3} then {2, 1}; the longer starts first and the shorter its estimate's difference
    // later, so both end together; the next group starts when the group's last member (3, then 1)
    // ends. Inverted without InvertedABEvent: the after events open and the before events close.
    EXPECT_EQ(journal.front(), "play after @0");
    EXPECT_EQ(at("after 4"), 0);
    // The estimates are 19 and 7 steps, so effect 3 is held back by 12 frames to end together with
    // effect 4.
    EXPECT_NEAR(at("after 3"), 12, 1) << "(0.31 - 0.11) s later";
    EXPECT_NEAR(at("before 4"), at("before 3"), 1) << "they end together";
    // "before 3" marks the end of effect 3 here, because the inverted run swaps the two events.
    // That end starts the next group, which opens with its longer effect, 2.
    EXPECT_EQ(at("after 2"), at("before 3"));
    EXPECT_NEAR(at("after 1") - at("after 2"), 18, 1) << "(0.51 - 0.21) s later";
    EXPECT_NEAR(at("before 2"), at("before 1"), 1);
    EXPECT_EQ(journal.back().rfind("play before", 0), 0u);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TovanTransformEffectTest, LoopsPingPongStopAndAZeroLengthLineThatReturns) {
    MakePlayer();
    Wait(1, 0.1f);
    std::vector<bool> directions;
    player->ins_beforePlayingTheEffectEvent = true;
    // Keeps the before event at the start of inverted runs too. Without it those runs would open
    // with the after event, and this listener would note them at their end.
    player->InvertedABEvent = true;
    player->beforePlayingEvent.AddListener([this, &directions] { directions.push_back(player->Inverted()); });
    player->loop = EffectLoopType::Ping_Pang;
    player->PlayEffect(false);
    Frames(40);
    // An assertion that stops the test, because the range taken below would run past the end of a
    // shorter vector.
    ASSERT_GE(directions.size(), 4u);
    EXPECT_EQ(std::vector<bool>(directions.begin(), directions.begin() + 4), (std::vector<bool>{false, true, false, true}));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());

    directions.clear();
    player->loop = EffectLoopType::Loop;
    // The first run is inverted because the call asks for it. The replays take their direction
    // from this setting instead, which gives true, false, false.
    player->InvertedByAutoPlay = false;
    player->PlayEffect(true);
    Frames(40);
    ASSERT_GE(directions.size(), 3u);
    EXPECT_EQ(std::vector<bool>(directions.begin(), directions.begin() + 3), (std::vector<bool>{true, false, false}))
        << "Loop replays in the automatic direction";
    player->Stop();

    // Zero-length effects in a loop: each replay waits a frame instead of recursing.
    player->m_waitEffects.clear();
    Wait(1, 0.f);
    Wait(2, 0.f);
    directions.clear();
    // The loop mode and the listener are still in place from above. Both waits end inside the
    // call, which gives one round at once, and then one more in each of the five frames: six in
    // all.
    player->PlayEffect(false);
    EXPECT_EQ(directions.size(), 1u);
    Frames(5);
    EXPECT_EQ(directions.size(), 6u);
    // The loop would go on for ever, so it has to be stopped by hand.
    player->StopAndToEnd();
    player->StopAndToEnd();  // idle: nothing
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TovanTransformEffectTest, AMoveStepsFromTheFirstFrameBackwardsAndByAxes) {
    MakePlayer();
    auto move = Move({0, 0, 0}, {10, 4, 2});
    Frame();  // a frame time to step with
    player->PlayEffect(false);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 10.f / 60.f, 1e-3f) << "one frame in at once";
    int frames = 1;
    // The limit of 200 keeps a move that never ends from hanging the test.
    while (player->IsPlaying() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 62, 1) << "61 steps, then the end one frame later";
    EXPECT_GE(object->GetTransform().LocalPosition().x, 10.f - 1e-3f) << "the last step reaches or passes the end";
    // The move takes 61 steps of 10/60, which comes to 10.17, because the last step is not cut
    // back to the end value.
    EXPECT_LT(object->GetTransform().LocalPosition().x, 10.2f);

    player->PlayEffect(true);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 10.f * 59.f / 60.f, 1e-2f) << "backwards starts near the end";
    Frames(70);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 0.f, 0.2f);

    // The height 7 is neither the start value 0 nor the end value 4, so any write to y would show.
    object->GetTransform().SetLocalPosition({0, 7, 0});
    move->ctrlY = false;
    player->PlayEffect(false);
    Frames(70);
    EXPECT_EQ(object->GetTransform().LocalPosition().y, 7.f) << "an axis switched off keeps its value";
    EXPECT_NEAR(object->GetTransform().LocalPosition().z, 2.f, 0.05f);

    move->ctrlX = false;
    move->animCuveType = AnimCuveType::SyncAnimCurve;
    player->PlayEffect(false);
    Frames(70);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 10.f, 0.2f) << "the X curve drives every axis";
    // The y axis is still switched off, yet it goes from 7 to 4: in this mode the axis switches do
    // not hold an axis back.
    EXPECT_NEAR(object->GetTransform().LocalPosition().y, 4.f, 0.1f);

    // ToEnd writes the end values.
    move->animCuveType = AnimCuveType::AnimCurve;
    move->ctrlX = move->ctrlY = true;
    object->GetTransform().SetLocalPosition({0, 0, 0});
    player->PlayEffect(false);
    // Three frames leave the move far from its end, so the exact end values can only come from
    // StopAndToEnd writing them.
    Frames(3);
    player->StopAndToEnd();
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(10, 4, 2));
}

TEST_F(TovanTransformEffectTest, PauseHoldsRotationsReduceAndEffectsThatCannotRunEndAtOnce) {
    MakePlayer();
    auto move = Move({0, 0, 0}, {10, 0, 0});
    player->PlayEffect(false);
    Frames(20);
    player->Pause = true;
    const float held = object->GetTransform().LocalPosition().x;
    const float time = move->Dur();
    Frames(30);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, held);
    EXPECT_EQ(move->Dur(), time);
    player->Pause = false;
    // Together with the 20 frames before the pause this makes 70, enough for the 62 a one-second
    // move needs. The 30 paused frames must not count.
    Frames(50);
    EXPECT_FALSE(player->IsPlaying());
    player->Stop();

    // A speed curve that falls to 0 halfway would hold the move for good: the run ends there.
    move->isUseSpeed = true;
    move->m_SpeedAnimCurve = engine::AnimationCurve::Linear(0.f, 1.f, 0.5f, 0.f);
    player->PlayEffect(false);
    EXPECT_EQ(move->GetTime(1.f / 60.f), -1.f);
    // The cap is ten times the one-second move, or 600 frames. The run must still be going at 590
    // and be over by 610.
    Frames(590);
    EXPECT_TRUE(player->IsPlaying());
    Frames(20);
    EXPECT_FALSE(player->IsPlaying()) << "ended at ten times its time, where the estimate gave up";
    EXPECT_LT(object->GetTransform().LocalPosition().x, 10.f);
    move->isUseSpeed = false;

    struct Case {
        float end, turn;
    };
    // Whole turns are taken off and the sign is kept: 370 - 360 = 10 and -370 + 360 = -10. A turn
    // of 270 stays as it is and does not become -90, so this is not the shortest way round.
    for (const Case& c : {Case{370, 10}, Case{-370, -10}, Case{270, 270}}) {
        SCOPED_TRACE(c.end);
        RotationEffect rotation;
        rotation.optimalRotation = true;
        rotation.EndVec = {0, 0, c.end};
        EXPECT_NEAR(rotation.D().z, c.turn, 1e-4f);
    }

    // A colour effect without its component, a Tran move without references and a scale on a spline:
    // each says so once and ends at once, and the line goes on to its last effect.
    player->m_moveEffects.clear();
    auto colour = std::make_shared<ColorEffect>();
    colour->m_ID = 1;
    colour->m_effectObjType = ObjType::SpriteRenderer;
    player->m_colorEffects.push_back(colour);
    auto tran = Move({0, 0, 0}, {1, 1, 1});
    tran->m_ID = 2;
    tran->vecType = VecType::Tran;
    auto scale = std::make_shared<ScaleEffect>();
    scale->m_ID = 3;
    scale->animCuveType = AnimCuveType::BezierCurve;
    player->m_scaleEffects.push_back(scale);
    Wait(4, 0.1f);
    engine::LogCapture log;
    Begin();
    player->PlayEffect(false);
    // Only the wait has listeners, so it is the only entry. Its frame 0 shows that the three
    // effects before it ended within the PlayEffect call.
    EXPECT_EQ(journal, (Journal{"before 4 @0"})) << "through to the wait at once";
    Frames(10);
    EXPECT_FALSE(player->IsPlaying());
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find("cannot run") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 3);
    // The same log capture is still open, so the count covers both plays, and a repeated message
    // would raise it above 3.
    player->PlayEffect(false);
    Frames(10);
    lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find("cannot run") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 3) << "once per effect";

    // A colour effect with the alpha switched off keeps the alpha.
    player->m_colorEffects.clear();
    player->m_moveEffects.clear();
    player->m_scaleEffects.clear();
    player->m_waitEffects.clear();
    auto tint = std::make_shared<ColorEffect>();
    tint->StartColor = {0, 0, 0, 1};
    tint->EndColor = {1, 0.5f, 0, 0};
    tint->ctrlW = false;
    player->m_colorEffects.push_back(tint);
    // The alpha 0.3 differs from both the start alpha 1 and the end alpha 0, so the exact check at
    // the end would catch any write to it.
    image->SetColor({1, 1, 1, 0.3f});
    player->PlayEffect(false);
    Frames(70);
    EXPECT_NEAR(image->Color().r, 1.f, 0.03f);
    EXPECT_NEAR(image->Color().g, 0.5f, 0.03f);
    EXPECT_EQ(image->Color().a, 0.3f);
}

TEST_F(TovanTransformEffectTest, SplinePointsByLengthAndShortOrFlatSplinesGiveTheirFirstPoint) {
    engine::SceneObject* holder = engine::SceneObject::Create("Spline");
    // Moving the holder to x = 100 separates world from local positions: a result in local space
    // would be off by 100.
    holder->GetTransform().SetPosition({100, 0, 0});
    auto* spline = holder->AddComponent<BezierSpline>();
    // Two straight curves along x: 0..1 and 1..3 (twice as long).
    spline->points = {{0, 0, 0}, {1.f / 3, 0, 0}, {2.f / 3, 0, 0}, {1, 0, 0}, {5.f / 3, 0, 0}, {7.f / 3, 0, 0}, {3, 0, 0}};
    EXPECT_NEAR(spline->GetPoint(0.f).x, 100.f, 1e-4f) << "in world space";
    EXPECT_NEAR(spline->GetPoint(1.f).x, 103.f, 1e-4f);
    // A t beyond 1 is held at the end of the spline.
    EXPECT_NEAR(spline->GetPoint(2.f).x, 103.f, 1e-4f);
    // The whole length is 3, so t = 1/3 is a distance of 1, just where the first curve ends.
    // Giving both curves an equal share of t would put it at about 100.67 instead.
    EXPECT_NEAR(spline->GetPoint(1.f / 3.f).x, 101.f, 0.02f) << "the second curve takes two thirds of t";
    EXPECT_NEAR(spline->GetPoint(2.f / 3.f).x, 102.f, 0.02f);

    spline->points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    // The lengths measured for the old points are dropped whenever the points are replaced, so
    // that the next GetPoint does not work with stale ones.
    spline->lineLen.clear();
    EXPECT_EQ(spline->GetPoint(0.5f), glm::vec3(101, 2, 3)) << "under four points: the first";
    spline->points = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
    spline->lineLen.clear();
    EXPECT_EQ(spline->GetPoint(0.5f), glm::vec3(101, 1, 1)) << "a first curve of no size: the first";
}

}  // namespace
