#pragma once
// [SECTION] TovanTransformEffect
// Plays a designer-built line of small transform and colour animations (the effects of
// TransformEffects.h) on one object: the effects of the kinds `effectElement` takes part are merged
// into one main line ordered by number, grouped (an effect with PlayAtSameTimeAsBeforeAnim joins the
// one before it), played forwards or backwards ("inverted"), once, in a loop or back and forth, with
// bindable events before and after the whole play and around each effect.
//
// Forwards, a group's members start together and the next group follows when the group's leader (its
// first member) ends. Backwards, the members start one after another, longest estimate first, so that
// by the estimate they end together; the next group follows when the group's last member in the
// descending line ends. Continuations are attached before a group starts, so a group that ends within
// its own start (m_Time 0, an effect that cannot run) still leads on; a loop replay of a play that
// ended in its first frame waits a frame. An empty main line plays and never ends (until Stop).
//
// Effects run as routines of this component: they stop when it is disabled or destroyed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/BindableEvent.h"
#include "ui/anim/TransformEffects.h"

enum class EffectElement : int { Everything = -1, None = 0, Move = 1, Rotation = 2, Scale = 4, Wait = 8, Color = 16 };
enum class EffectLoopType { None = 0, Loop = 1, Ping_Pang = 2 };

class TovanTransformEffect : public engine::Component {
public:
    using Effect = TransformEffect;

    // [SECTION] Settings (set on the template)
    engine::Transform* EffectObj() const { return m_effectObj_.Get(); }
    void SetEffectObj(engine::Transform* target) { m_effectObj_ = target; }
    bool PlayIsOnAwake() const { return m_playIsOnAwake_; }
    void SetPlayIsOnAwake(bool value) { m_playIsOnAwake_ = value; }
    bool PlayIsOnEnable() const { return m_playIsOnEnable_; }
    void SetPlayIsOnEnable(bool value) { m_playIsOnEnable_ = value; }
    EffectLoopType loop = EffectLoopType::None;
    EffectElement effectElement = EffectElement::Everything;
    std::vector<std::shared_ptr<ScaleEffect>> m_scaleEffects;
    std::vector<std::shared_ptr<MoveEffect>> m_moveEffects;
    std::vector<std::shared_ptr<RotationEffect>> m_rotationEffects;
    std::vector<std::shared_ptr<WaitEffect>> m_waitEffects;
    std::vector<std::shared_ptr<ColorEffect>> m_colorEffects;
    bool InvertedABEvent = false;
    bool ins_beforePlayingTheEffectEvent = false;
    bool ins_afterPlayingTheEffectEvent = false;
    engine::BindableEvent beforePlayingEvent;
    engine::BindableEvent aftorPlayingEvent;
    bool InvertedByAutoPlay = false;
    bool Pause = false;  // while set, every running effect holds still

    // [SECTION] Play
    void PlayEffect(bool inverted);  // ignored while a play is under way
    void Stop();
    void StopAndToEnd();
    bool HasRepeatID();
    static bool HasEnum(EffectElement value, EffectElement flag);
    void _________Before(int i);
    void _________After(int i);

    bool IsPlaying() const { return isplaying_; }
    bool Inverted() const { return inverted_; }
    const std::vector<std::shared_ptr<Effect>>& MainLine() const { return m_mainLine_; }
    const std::vector<int>& NowIndex() const { return nowIndex_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Awakes(bool positive);
    void PlayNormalEffect();
    void PlayInvertedEffect();
    engine::Routine WaitDeltaT(std::vector<int> members, uint64_t play);
    void Continue(Effect& designated, uint64_t play, bool forward);
    void AftorPlaying();

    engine::Ref<engine::Transform> m_effectObj_;
    bool m_playIsOnAwake_ = false;
    bool m_playIsOnEnable_ = false;
    bool isplaying_ = false;
    bool inverted_ = true;
    std::vector<std::shared_ptr<Effect>> m_mainLine_;
    int index_ = 0;
    std::vector<int> nowIndex_;
    uint64_t play_ = 0;       // each play and each stop has its own number: old continuations do nothing
    int playStartFrame_ = -1;
};
