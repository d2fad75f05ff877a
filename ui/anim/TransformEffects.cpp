/*
 * Runs the single effects of a TovanTransformEffect. PlayEffect finds a target, invokes the start
 * event and starts a routine on the player; Steps moves dur_ on frame by frame and hands the
 * progress to Apply until dur_ has passed m_Time, while Waits only counts time. Apply and ToEnd
 * get their values from Calculate, which adds a curve's share of a distance to a start value. A
 * run that finishes and one that is refused both go through CallEndEvent, whose nextEffectEvent
 * leads the player on. context_ and inverted_ must be set before the events and the routine, which
 * read them.
 */
#include "ui/anim/TransformEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"
#include "ui/anim/BezierSpline.h"
#include "ui/anim/TovanTransformEffect.h"

namespace {

glm::vec4 V4(glm::vec3 v) { return {v, 0.f}; }
glm::vec3 V3(glm::vec4 v) { return glm::vec3(v); }

void Activate(engine::Transform* target) {
    if (target != nullptr) target->GetSceneObject()->SetActive(true);
}

}  // namespace

// [SECTION] Base

float TransformEffect::GetPro(float dur, float time) const {
    // 0.5 of 2 s gives 0.25, inverted 0.75. Nothing is clamped: the last step can pass m_Time, so
    // the progress may end a little above 1, or below 0 when inverted.
    const float p = time != 0.f ? dur / time : 0.f;
    return inverted_ ? 1.f - p : p;
}

int TransformEffect::MaxFrames(float deltaTime) const {
    const float dt = deltaTime > 0.f ? deltaTime : 1.f / 60.f;
    // Ten times the frames m_Time needs, but at least 600, so a speed curve close to zero cannot
    // run on without end: 2 s at 60 frames per second give about 1200, 0.5 s gives 600.
    return std::max(600, int(10.f * m_Time / dt));
}

// Estimates the length by stepping as Steps does, with a fixed frame time and without touching the
// target. The sum has to pass m_Time, so at normal pace 1 s in frames of 0.25 s takes five steps
// and gives 1.25 s. A result of -1 means that no end can be estimated.
float TransformEffect::GetTime(float deltaTime) const {
    if (m_Time == 0.f) return 0.f;
    if (deltaTime <= 0.f) deltaTime = 1.f / 60.f;  // no frame time yet: count in the usual frames
    float sum = 0.f;
    float elapsed = 0.f;
    const int cap = MaxFrames(deltaTime);
    for (int frames = 0; sum <= m_Time; ++frames) {
        if (frames >= cap) return -1.f;
        const float q = inverted_ ? 1.f - sum / m_Time : sum / m_Time;
        const float step = isUseSpeed ? Speed(q) * deltaTime : deltaTime;
        if (step <= 0.f) return -1.f;  // the pace stops: no end to estimate
        sum += step;
        const float next = inverted_ ? 1.f - sum / m_Time : sum / m_Time;
        if (Speed(next) <= 0.f) return -1.f;
        elapsed += deltaTime;
    }
    return elapsed;
}

void TransformEffect::CallStartEvent() {
    // A reversed run swaps the two events, so the one for after comes first, unless
    // InvertedABEvent keeps them as they are.
    const bool asForward = !inverted_ || InvertedABEvent;
    if (asForward) {
        if (ins_beforePlayingTheEffectEvent) beforePlayingTheEffectEvent.Invoke();
    } else if (ins_afterPlayingTheEffectEvent) {
        afterPlayingTheEffectEvent.Invoke();
    }
}

void TransformEffect::CallEndEvent() {
    const bool asForward = !inverted_ || InvertedABEvent;
    if (asForward) {
        if (ins_afterPlayingTheEffectEvent) afterPlayingTheEffectEvent.Invoke();
    } else if (ins_beforePlayingTheEffectEvent) {
        beforePlayingTheEffectEvent.Invoke();
    }
    // Invoked last and whatever the event settings, since the player waits on it. It can start
    // this same effect again at once, so callers return straight after CallEndEvent.
    nextEffectEvent.Invoke();
}

void TransformEffect::CannotRun(const std::string& why) {
    // Logged once per effect, so a looping line does not fill the log. The end event still runs
    // and reads inverted_, which PlayEffect therefore sets before it refuses.
    if (!logged_) {
        LOG_ERROR("TovanTransformEffect: effect ", m_ID, " \"", m_Name, "\" cannot run: ", why);
        logged_ = true;
    }
    CallEndEvent();
}

engine::Transform* TransformEffect::Target(TovanTransformEffect& content) {
    // The player's object fills in for an empty target and is kept, so a later SetEffectObj does
    // not reach this effect while that object lives.
    if (m_effectObj.Get() == nullptr) m_effectObj = content.EffectObj();
    return m_effectObj.Get();
}

bool TransformEffect::TransReady() const {
    return vecType != VecType::Tran || (ins_StartTran.Get() != nullptr && ins_EndTran.Get() != nullptr);
}

glm::vec4 TransformEffect::Calculate(glm::vec4 start, glm::vec4 d, float p, glm::vec4 current, int axes) const {
    glm::vec4 out = current;
    if (animCuveType == AnimCuveType::SyncAnimCurve) {
        // One curve drives all axes here and the ctrl switches do not count. A start of 100, a
        // distance of -40 and a curve value of 0.5 give 80.
        const float c = AnimCurveForX.Evaluate(p);
        for (int a = 0; a < axes; ++a) out[a] = start[a] + d[a] * c;
        return out;
    }
    const bool on[4] = {ctrlX, ctrlY, ctrlZ, ctrlW};
    const engine::AnimationCurve* curves[4] = {&AnimCurveForX, &AnimCurveForY, &AnimCurveForZ, &AnimCurveForW};
    for (int a = 0; a < axes; ++a) {
        // An axis switched off keeps the value passed in as current, which callers read from the
        // target, so something else can drive it.
        if (on[a]) out[a] = start[a] + d[a] * curves[a]->Evaluate(p);
    }
    return out;
}

glm::vec4 TransformEffect::GetNowColor() {
    switch (m_effectObjType) {
        case ObjType::Graphic:
            if (auto* g = m_effectObjByGraphic.Get()) return g->Color();
            break;
        case ObjType::Shadow:
            if (auto* s = m_effectObjByShadow.Get()) return s->EffectColor();
            break;
        case ObjType::MeshMat:
            if (auto* r = m_effectObjByMeshMat.Get()) {
                if (auto material = r->GetMaterial()) return material->GetColor();
            }
            break;
        case ObjType::SpriteRenderer:
            if (auto* s = m_effectObjBySpriteRenderer.Get()) return s->Color();
            break;
        case ObjType::TextMesh: break;
    }
    return glm::vec4(1.f);
}

// self keeps the effect alive while the routine is suspended, even if the player's lists drop it.
engine::Routine TransformEffect::Steps([[maybe_unused]] std::shared_ptr<TransformEffect> self, bool spline) {
    dur_ = 0.f;
    const int cap = MaxFrames(engine::Time::DeltaTime());
    for (int frames = 0;; ++frames) {
        // Tested before the step, so the value of the step that passes m_Time stands for a frame
        // before the end event. With m_Time 0 the run ends without writing a value.
        if (dur_ > m_Time || m_Time == 0.f || frames >= cap) {
            CallEndEvent();
            co_return;
        }
        TovanTransformEffect* player = context_.Get();
        if (player != nullptr && player->Pause) {
            co_await engine::WaitNextFrame{};
            continue;
        }
        // Speed is read at the progress before the step, the value at the one after it: forwards,
        // with m_Time 1, speed 2 and a first frame of 0.1 s, speed is read at 0 and 0.2 is
        // applied.
        const float q = GetPro(dur_, m_Time);
        const float dt = engine::Time::DeltaTime();
        const float step = isUseSpeed ? Speed(q) * dt : dt;
        // A frame time of 0 also gives a step of 0 but only holds the run, so it is told apart
        // from a speed curve at zero.
        if (isUseSpeed && step <= 0.f && dt > 0.f) {
            CallEndEvent();  // the speed curve stops the pace here: the run ends rather than hold for good
            co_return;
        }
        dur_ += step;
        const float p = GetPro(dur_, m_Time);
        if (spline) {
            BezierSpline* path = bezierSpline.Get();
            // A target or path lost during the run only stops the writing; time goes on and the
            // end event still comes. A spline sets the world position, Apply the local one.
            if (engine::Transform* target = m_effectObj.Get(); target != nullptr && path != nullptr) {
                target->SetPosition(path->GetPoint(p));
            }
        } else {
            Apply(p);
        }
        co_await engine::WaitNextFrame{};
    }
}

engine::Routine TransformEffect::Waits([[maybe_unused]] std::shared_ptr<TransformEffect> self) {
    dur_ = 0.f;
    for (;;) {
        if (dur_ > m_Time || m_Time == 0.f) {
            CallEndEvent();
            co_return;
        }
        TovanTransformEffect* player = context_.Get();
        // Plain frame time, with no speed curve or frame cap; paused frames add nothing.
        if (player == nullptr || !player->Pause) dur_ += engine::Time::DeltaTime();
        co_await engine::WaitNextFrame{};
    }
}

// [SECTION] Move

glm::vec3 MoveEffect::D() const {
    // Gives only the distance; the start stays StartVec in both cases. References at x 2 and 5
    // with StartVec x 10 lead from 10 to 13 on a curve from 0 to 1. Apply asks again at each step,
    // so references that move are followed.
    if (vecType == VecType::Vec) return EndVec - StartVec;
    if (vecType == VecType::Tran && TransReady()) return ins_EndTran->Position() - ins_StartTran->Position();
    return glm::vec3(0.f);
}

void MoveEffect::CallStartEvent() {
    // Put in place before activation, so a hidden object does not appear at its old position when
    // a reversed run starts.
    if (inverted_) ToEnd();
    Activate(m_effectObj.Get());
    TransformEffect::CallStartEvent();
}

void MoveEffect::PlayEffect(TovanTransformEffect& content, bool inverted) {
    context_ = &content;
    engine::Transform* target = Target(content);
    inverted_ = inverted;
    if (target == nullptr) return CannotRun("no target");
    if (animCuveType == AnimCuveType::BezierCurve ? bezierSpline.Get() == nullptr : !TransReady()) {
        return CannotRun(animCuveType == AnimCuveType::BezierCurve ? "no spline" : "a reference transform is missing");
    }
    // Comes before the routine starts, since with m_Time 0 the routine invokes the end event on
    // its first run.
    CallStartEvent();
    // Runs on the player, so the player's StopAllRoutines ends this effect. shared_from_this
    // requires that a shared_ptr owns the effect.
    content.StartRoutine(Steps(shared_from_this(), animCuveType == AnimCuveType::BezierCurve), "TovanTransformEffect.move");
}

void MoveEffect::Apply(float p) {
    engine::Transform* target = m_effectObj.Get();
    if (target == nullptr) return;
    target->SetLocalPosition(V3(Calculate(V4(StartVec), V4(D()), p, V4(target->LocalPosition()), 3)));
}

void MoveEffect::ToEnd() {
    engine::Transform* target = m_effectObj.Get();
    if (target == nullptr) return;
    if (animCuveType == AnimCuveType::BezierCurve) {
        if (BezierSpline* path = bezierSpline.Get()) target->SetPosition(path->GetPoint(1.f));
        return;
    }
    if (!TransReady()) return;
    // The end is the curve's value at 1, not EndVec as such: from 10 to 30 with a curve that ends
    // at 0.5 gives 20.
    target->SetLocalPosition(V3(Calculate(V4(StartVec), V4(D()), 1.f, V4(target->LocalPosition()), 3)));
}

// [SECTION] Rotation

glm::vec3 RotationEffect::D() const {
    glm::vec3 d(0.f);
    if (vecType == VecType::Vec) d = EndVec - StartVec;
    if (vecType == VecType::Tran && TransReady()) d = ins_EndTran->LocalEulerAngles() - ins_StartTran->LocalEulerAngles();
    if (optimalRotation) {
        // Drops whole turns and keeps the sign: 450 becomes 90 and -450 becomes -90, while 270
        // stays 270.
        for (int a = 0; a < 3; ++a) d[a] = std::fmod(d[a], 360.f);
    }
    return d;
}

void RotationEffect::PlayEffect(TovanTransformEffect& content, bool inverted) {
    context_ = &content;
    engine::Transform* target = Target(content);
    inverted_ = inverted;
    if (target == nullptr) return CannotRun("no target");
    if (animCuveType == AnimCuveType::BezierCurve) return CannotRun("a rotation cannot follow a spline");
    if (!TransReady()) return CannotRun("a reference transform is missing");
    // Activated first, so listeners of the start event find the object active.
    Activate(target);
    CallStartEvent();
    content.StartRoutine(Steps(shared_from_this(), false), "TovanTransformEffect.rotation");
}

void RotationEffect::Apply(float p) {
    engine::Transform* target = m_effectObj.Get();
    if (target == nullptr) return;
    target->SetLocalEulerAngles(V3(Calculate(V4(StartVec), V4(D()), p, V4(target->LocalEulerAngles()), 3)));
}

void RotationEffect::ToEnd() {
    engine::Transform* target = m_effectObj.Get();
    if (target == nullptr || animCuveType == AnimCuveType::BezierCurve || !TransReady()) return;
    target->SetLocalEulerAngles(V3(Calculate(V4(StartVec), V4(D()), 1.f, V4(target->LocalEulerAngles()), 3)));
}

// [SECTION] Scale

glm::vec3 ScaleEffect::D() const {
    if (vecType == VecType::Vec) return EndVec - StartVec;
    if (vecType == VecType::Tran && TransReady()) return ins_EndTran->LocalScale() - ins_StartTran->LocalScale();
    return glm::vec3(0.f);
}

void ScaleEffect::PlayEffect(TovanTransformEffect& content, bool inverted) {
    context_ = &content;
    engine::Transform* target = Target(content);
    inverted_ = inverted;
    if (target == nullptr) return CannotRun("no target");
    if (animCuveType == AnimCuveType::BezierCurve) return CannotRun("a scale cannot follow a spline");
    if (!TransReady()) return CannotRun("a reference transform is missing");
    Activate(target);
    CallStartEvent();
    content.StartRoutine(Steps(shared_from_this(), false), "TovanTransformEffect.scale");
}

void ScaleEffect::Apply(float p) {
    engine::Transform* target = m_effectObj.Get();
    if (target == nullptr) return;
    target->SetLocalScale(V3(Calculate(V4(StartVec), V4(D()), p, V4(target->LocalScale()), 3)));
}

void ScaleEffect::ToEnd() {
    engine::Transform* target = m_effectObj.Get();
    // The same conditions as in PlayEffect, so an effect that was refused there is not moved here
    // either.
    if (target == nullptr || animCuveType == AnimCuveType::BezierCurve || !TransReady()) return;
    target->SetLocalScale(V3(Calculate(V4(StartVec), V4(D()), 1.f, V4(target->LocalScale()), 3)));
}

// [SECTION] Colour

bool ColorEffect::FindTarget(TovanTransformEffect& content) {
    engine::Transform* holder = content.EffectObj();
    engine::SceneObject* object = holder != nullptr ? holder->GetSceneObject() : nullptr;
    switch (m_effectObjType) {
        case ObjType::Graphic:
            // An assigned component wins; otherwise the one found on the player's object is kept
            // for later plays.
            if (!m_effectObjByGraphic && object != nullptr) m_effectObjByGraphic = object->GetComponent<engine::Graphic>();
            return m_effectObjByGraphic.Get() != nullptr;
        case ObjType::Shadow:
            if (!m_effectObjByShadow && object != nullptr) m_effectObjByShadow = object->GetComponent<engine::Shadow>();
            return m_effectObjByShadow.Get() != nullptr;
        case ObjType::MeshMat:
            if (!m_effectObjByMeshMat && object != nullptr) m_effectObjByMeshMat = object->GetComponent<engine::Renderer>();
            return m_effectObjByMeshMat.Get() != nullptr;
        case ObjType::SpriteRenderer:
            if (!m_effectObjBySpriteRenderer && object != nullptr) {
                m_effectObjBySpriteRenderer = object->GetComponent<engine::SpriteRenderer>();
            }
            return m_effectObjBySpriteRenderer.Get() != nullptr;
        case ObjType::TextMesh: return false;  // this engine has no 3D text meshes
    }
    return false;
}

void ColorEffect::SetNowColor(glm::vec4 color) {
    switch (m_effectObjType) {
        case ObjType::Graphic:
            if (auto* g = m_effectObjByGraphic.Get()) g->SetColor(color);
            break;
        case ObjType::Shadow:
            if (auto* s = m_effectObjByShadow.Get()) s->SetEffectColor(color);
            break;
        case ObjType::MeshMat:
            if (auto* r = m_effectObjByMeshMat.Get()) {
                if (auto material = r->GetMaterial()) material->SetColor(color);
            }
            break;
        case ObjType::SpriteRenderer:
            if (auto* s = m_effectObjBySpriteRenderer.Get()) s->SetColor(color);
            break;
        case ObjType::TextMesh: break;
    }
}

void ColorEffect::PlayEffect(TovanTransformEffect& content, bool inverted) {
    context_ = &content;
    inverted_ = inverted;
    if (!FindTarget(content)) return CannotRun("no colour component of the chosen kind");
    if (animCuveType == AnimCuveType::BezierCurve) return CannotRun("a colour cannot follow a spline");
    // FindTarget has just confirmed the chosen component, so the cases can dereference it. Its own
    // object is activated, which need not be the player's.
    engine::Transform* owner = nullptr;
    switch (m_effectObjType) {
        case ObjType::Graphic: owner = &m_effectObjByGraphic->GetTransform(); break;
        case ObjType::Shadow: owner = &m_effectObjByShadow->GetTransform(); break;
        case ObjType::MeshMat: owner = &m_effectObjByMeshMat->GetTransform(); break;
        case ObjType::SpriteRenderer: owner = &m_effectObjBySpriteRenderer->GetTransform(); break;
        case ObjType::TextMesh: break;
    }
    Activate(owner);
    CallStartEvent();
    content.StartRoutine(Steps(shared_from_this(), false), "TovanTransformEffect.colour");
}

// Four axes, so alpha is blended too: from 0 to 1 at a curve value of 0.25 it is 0.25. With
// separate curves, ctrlW off leaves alpha as it is.
void ColorEffect::Apply(float p) { SetNowColor(Calculate(StartColor, EndColor - StartColor, p, GetNowColor(), 4)); }

void ColorEffect::ToEnd() {
    // context_ is empty until the first play, and FindTarget needs the player.
    if (animCuveType == AnimCuveType::BezierCurve || !context_) return;
    if (!FindTarget(*context_)) return;
    SetNowColor(Calculate(StartColor, EndColor - StartColor, 1.f, GetNowColor(), 4));
}

// [SECTION] Wait

void WaitEffect::PlayEffect(TovanTransformEffect& content, bool inverted) {
    context_ = &content;
    engine::Transform* target = Target(content);
    inverted_ = inverted;
    // A missing target is no reason to refuse here: the wait still takes its time and leads on.
    Activate(target);
    CallStartEvent();
    content.StartRoutine(Waits(shared_from_this()), "TovanTransformEffect.wait");
}
