/*
 * Plays a HUD entry's pop-in as one sequence, restarted from scale 0 by each call.
 */
#include "battle/entries/QuickEntry.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void QuickEntry::PlayAnimation() {
    GetSceneObject()->SetActive(true);
    engine::RectTransform* body = root.Get();
    engine::CanvasGroup* title = titleCanvasGroup.Get();
    // Ends a pop-in still running, so that the old and the new sequence do not both drive the
    // scale.
    mainTween.Kill();
    if (body == nullptr) return;
    body->SetLocalScale(glm::vec3(0.f));
    if (title != nullptr) title->SetAlpha(0.f);
    mainTween = engine::Tweens::NewSequence();
    mainTween.Append(engine::TransformTweens::Scale(*body, glm::vec3(1.f, 1.5f, 1.f), 0.2f).SetEase(engine::Ease::OutSine));
    mainTween.Append(engine::TransformTweens::Scale(*body, 1.f, 0.15f).SetEase(engine::Ease::InSine));
    // Joined to the second scale step, so the fade starts at 0.2 s and ends with it at 0.35 s.
    if (title != nullptr) mainTween.Join(engine::UiTweens::Fade(*title, 1.f, 0.15f));
}
