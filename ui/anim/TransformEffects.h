#pragma once
// [SECTION] Transform step effects
// The five kinds of effect a TovanTransformEffect plays: MoveEffect (local position, or world position
// along a BezierSpline), RotationEffect (local Euler angles), ScaleEffect (local scale), ColorEffect
// (the colour of a graphic, a shadow, a mesh's material or a sprite) and WaitEffect (a pause). One run
// animates from the start value by the change D over m_Time seconds, frame by frame on scaled time,
// shaped by per-axis curves (or the X curve for every axis), forwards or backwards; a speed curve may
// scale the pace. The first value written is one frame into the run; the run ends one frame after its
// last step. While the player's Pause is set a run holds its value and its time.
//
// An effect that cannot run (a colour without its component, a Tran effect missing a reference, a
// rotation, scale or colour set to the spline kind) logs once and ends at once. A speed curve that
// stops the pace (<= 0, or so slow the run would last more than ten times m_Time) ends the run there,
// and GetTime answers -1 for it. A group header: the kinds are
// small and only make sense together.
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/BindableEvent.h"

namespace engine {
class Graphic;
class Renderer;
class Shadow;
class SpriteRenderer;
class Transform;
}  // namespace engine

class BezierSpline;
class TovanTransformEffect;

enum class ObjType { Graphic = 0, Shadow = 1, MeshMat = 2, TextMesh = 3, SpriteRenderer = 4 };
enum class VecType { Vec = 0, Tran = 1 };
enum class AnimCuveType { AnimCurve = 0, SyncAnimCurve = 1, BezierCurve = 2 };

class TransformEffect : public std::enable_shared_from_this<TransformEffect> {
public:
    // A run, and its estimate, that would take more than ten times m_Time (and at least 600 frames)
    // counts as never ending: GetTime answers -1 and the run ends there.
    int MaxFrames(float deltaTime) const;

    virtual ~TransformEffect() = default;

    // [SECTION] Settings
    int m_ID = 0;
    std::string m_Name;
    ObjType m_effectObjType = ObjType::Graphic;
    engine::Ref<engine::Graphic> m_effectObjByGraphic;
    engine::Ref<engine::Shadow> m_effectObjByShadow;
    engine::Ref<engine::Renderer> m_effectObjByMeshMat;
    engine::Ref<engine::SpriteRenderer> m_effectObjBySpriteRenderer;
    engine::Ref<engine::Transform> m_effectObj;
    VecType vecType = VecType::Vec;
    engine::Ref<engine::Transform> ins_StartTran, ins_EndTran;
    glm::vec3 StartVec{0.f}, EndVec{0.f};
    glm::vec4 StartColor{1.f}, EndColor{1.f};
    bool isUseSpeed = false;
    float m_Time = 1.f;
    engine::AnimationCurve m_SpeedAnimCurve = engine::AnimationCurve::Constant(0.f, 1.f, 1.f);
    AnimCuveType animCuveType = AnimCuveType::AnimCurve;
    engine::Ref<BezierSpline> bezierSpline;
    bool ctrlX = true, ctrlY = true, ctrlZ = true, ctrlW = true;
    engine::AnimationCurve AnimCurveForX = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::AnimationCurve AnimCurveForY = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::AnimationCurve AnimCurveForZ = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::AnimationCurve AnimCurveForW = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    bool PlayAtSameTimeAsBeforeAnim = false;
    bool InvertedABEvent = false;
    bool ins_beforePlayingTheEffectEvent = false;
    bool ins_afterPlayingTheEffectEvent = false;
    engine::BindableEvent beforePlayingTheEffectEvent;
    engine::BindableEvent afterPlayingTheEffectEvent;
    engine::BindableEvent nextEffectEvent;

    int ID() const { return m_ID; }
    const std::string& Name() const { return m_Name; }
    engine::Transform* EffectObj() const { return m_effectObj.Get(); }
    bool Inverted() const { return inverted_; }
    float Dur() const { return dur_; }

    // [SECTION] Operations
    virtual void PlayEffect(TovanTransformEffect& content, bool inverted) = 0;
    // How long a run takes at this frame time: the simulated frames times deltaTime; 0 for m_Time 0; -1
    // when the speed curve stops the pace.
    virtual float GetTime(float deltaTime) const;
    virtual void CallStartEvent();
    virtual void CallEndEvent();
    virtual void ToEnd() = 0;
    float GetPro(float dur, float time) const;
    glm::vec4 GetNowColor();

protected:
    TransformEffect(std::string name) : m_Name(std::move(name)) {}

    engine::Routine Steps(std::shared_ptr<TransformEffect> self, bool spline);
    engine::Routine Waits(std::shared_ptr<TransformEffect> self);
    // Logs once for this effect and ends the run at once (the play goes on).
    void CannotRun(const std::string& why);
    // Takes the player's target when the effect has none.
    engine::Transform* Target(TovanTransformEffect& content);
    // The value of the curves at progress p: start + D x c(p) per axis, the current value on switched-off
    // axes (the X curve on every axis for SyncAnimCurve).
    glm::vec4 Calculate(glm::vec4 start, glm::vec4 d, float p, glm::vec4 current, int axes) const;
    bool TransReady() const;
    virtual void Apply(float p) = 0;  // writes the value at progress p (step routines)
    float Speed(float q) const { return m_SpeedAnimCurve.Evaluate(q); }

    engine::Ref<TovanTransformEffect> context_;
    bool inverted_ = false;
    float dur_ = 0.f;
    bool logged_ = false;
};

class MoveEffect : public TransformEffect {
public:
    MoveEffect() : TransformEffect("Move Effect Item") {}
    void PlayEffect(TovanTransformEffect& content, bool inverted) override;
    void CallStartEvent() override;
    void ToEnd() override;

protected:
    void Apply(float p) override;
    glm::vec3 D() const;
};

class RotationEffect : public TransformEffect {
public:
    RotationEffect() : TransformEffect("Rotation Effect Item") {}
    bool optimalRotation = false;
    void PlayEffect(TovanTransformEffect& content, bool inverted) override;
    void ToEnd() override;
    glm::vec3 D() const;

protected:
    void Apply(float p) override;
};

class ScaleEffect : public TransformEffect {
public:
    ScaleEffect() : TransformEffect("Scale Effect Item") {}
    void PlayEffect(TovanTransformEffect& content, bool inverted) override;
    void ToEnd() override;

protected:
    void Apply(float p) override;
    glm::vec3 D() const;
};

class ColorEffect : public TransformEffect {
public:
    ColorEffect() : TransformEffect("Color Effect Item") {}
    void PlayEffect(TovanTransformEffect& content, bool inverted) override;
    void ToEnd() override;
    void SetNowColor(glm::vec4 color);
    bool FindTarget(TovanTransformEffect& content);

protected:
    void Apply(float p) override;
};

class WaitEffect : public TransformEffect {
public:
    WaitEffect() : TransformEffect("Wait Effect Item") {}
    void PlayEffect(TovanTransformEffect& content, bool inverted) override;
    void ToEnd() override {}

protected:
    void Apply(float) override {}
};
