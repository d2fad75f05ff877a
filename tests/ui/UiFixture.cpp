/*
 * Ends a dialog's closing either through the base animation or, when closeSeconds is positive,
 * after a plain timed wait on mainTween that then runs onComplete.
 */
#include "UiFixture.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace uitest {

void TestDialog::PlayCloseAnim(Action onComplete, engine::Ease ease, float overshoot) {
    Note("closeAnim");
    if (closeSeconds <= 0.f) {
        Dialog<>::PlayCloseAnim(std::move(onComplete), ease, overshoot);
        return;
    }
    mainTween = engine::Tweens::NewSequence();
    mainTween.AppendInterval(closeSeconds).SetUpdate(true).SetTarget(this).OnComplete(std::move(onComplete));
}

}  // namespace uitest
