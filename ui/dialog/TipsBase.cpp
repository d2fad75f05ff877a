/*
 * Places a tip bubble and times its life. Init measures the layout once; ShowTip then moves the
 * bubble back to its first parent, places arrow and body there, and at the end of the frame hangs
 * it under the target. Update counts the seconds and starts the fade.
 */
#include "ui/dialog/TipsBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/timer/Timer.h"

float TipsBase::ClampToRange(float v, float lo, float hi) {
    // std::clamp is undefined when lo exceeds hi, so that case is settled first.
    if (lo > hi) return (lo + hi) * 0.5f;
    return std::clamp(v, lo, hi);
}

void TipsBase::Awake() { Init(); }

void TipsBase::Init() {
    sourceParent = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(GetSceneObject()->Parent()));
    engine::RectTransform* body = content.Get();
    engine::RectTransform* area = container.Get();
    if (body != nullptr && area != nullptr) {
        // The range is for the body's centre, measured from the container's centre. Container 600
        // and body 200 give [-200, 200]; a body of 800 gives min 100 and max -100, which
        // ClampToRange turns into 0.
        min = body->Size().x / 2.f - area->Size().x / 2.f;
        max = area->Size().x / 2.f - body->Size().x / 2.f;
    }
    if (body != nullptr && arrow) contentOffset = body->AnchoredPosition() - arrow->AnchoredPosition();
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.f);
}

void TipsBase::OnShow() {
    timer = 0.f;
    isShowing = true;
    engine::CanvasGroup* group = canvasGroup.Get();
    // A fade-out left from the last showing would otherwise pull the alpha down again.
    if (group != nullptr) engine::Tweens::Kill(group);
    GetSceneObject()->SetActive(true);
    const engine::Ref<engine::CanvasGroup> shown(group);
    Timer::ScheduleFrames(
        2,
        [shown] {
            if (engine::CanvasGroup* g = shown.Get()) g->SetAlpha(1.f);
        },
        this);
}

void TipsBase::ShowTip(const TipData& tipData) {
    OnShow();
    engine::Transform& self = GetTransform();
    // The last showing left the bubble under its target, while the range and offsets were measured
    // under this parent.
    if (engine::RectTransform* back = sourceParent.Get()) self.SetParent(back, true);
    self.SetLocalPosition(glm::vec3(0.f, self.LocalPosition().y, 0.f));
    self.SetLocalScale(glm::vec3(1.f));
    engine::Transform* target = tipData.parent.Get();
    engine::RectTransform* pointer = arrow.Get();
    engine::RectTransform* body = content.Get();
    if (target == nullptr || pointer == nullptr || body == nullptr) return;

    pointer->SetPosition(target->Position() + glm::vec3(offset.x, offset.y, 0.f));
    const float width = body->Size().x;
    glm::vec2 at = pointer->AnchoredPosition();
    // The arrow may pass the body's range: with [-200, 200] and width 200 it reaches 270 either
    // way.
    at.x = ClampToRange(at.x, min - ARROW_OVERHANG * width, max + ARROW_OVERHANG * width);
    pointer->SetAnchoredPosition(at);
    // The body keeps its template distance from the already clamped arrow, then is clamped itself,
    // so near an edge the two can shift against each other.
    glm::vec2 place = contentOffset + pointer->AnchoredPosition();
    place.x = ClampToRange(place.x, min, max);
    body->SetAnchoredPosition(place);

    const engine::Ref<engine::Transform> follow = tipData.parent;
    const engine::Ref<engine::Transform> bubble(&self);
    Timer::ScheduleEndOfFrame(
        [follow, bubble] {
            if (follow && bubble) bubble->SetParent(follow.Get(), true);
        },
        this);
}

void TipsBase::Update() {
    if (!isShowing) return;
    timer += engine::Time::DeltaTime();
    if (timer < SHOW_SECONDS) return;
    timer = 0.f;
    // Stops the count, so the fade starts once per showing. The object stays active at alpha 0.
    isShowing = false;
    if (engine::CanvasGroup* group = canvasGroup.Get()) engine::UiTweens::Fade(*group, 0.f, FADE_SECONDS);
}
