/*
 * Runs the dot animation from two hooks that share one reset. OnEnable resets the dots and
 * schedules a staggered start for each image, and the timer callback then builds that dot's
 * endless fade. OnDisable runs the same reset, which stops the fades.
 */
#include "ui/dialog/Loading.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/timer/Timer.h"

namespace {
std::vector<engine::Image*> Dots(engine::Transform* list) {
    std::vector<engine::Image*> dots;
    if (list == nullptr) return dots;
    for (int i = 0; i < list->GetSceneObject()->ChildCount(); ++i) {
        engine::SceneObject* child = list->GetSceneObject()->GetChild(i);
        if (child == nullptr || !child->IsAlive()) continue;
        dots.push_back(child->GetComponent<engine::Image>());  // may be null: keeps the child's index
    }
    return dots;
}
}  // namespace

void Loading::OnEnable() {
    InitImgAlpha();
    const std::vector<engine::Image*> dots = Dots(dotListObj.Get());
    // The delay counts child positions, not images: with delay 0.1 and no image on child 1, child
    // 2 still starts at 0.2 s.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (dots[i] == nullptr) continue;
        const engine::Ref<engine::Image> dot(dots[i]);
        Timer::Schedule(
            delay * static_cast<float>(i),
            [this, dot] {
                if (engine::Image* img = dot.Get()) DelayPlay(img);
            },
            this);
    }
}

void Loading::OnDisable() { InitImgAlpha(); }

void Loading::InitImgAlpha() {
    for (engine::Image* img : Dots(dotListObj.Get())) {
        if (img == nullptr) continue;
        // Kill comes first, as a fade still running would overwrite the resting alpha.
        engine::Tweens::Kill(img);
        img->SetAlpha(REST_ALPHA);
    }
}

void Loading::DelayPlay(engine::Image* img) {
    engine::Sequence seq = engine::Tweens::NewSequence();
    // The zero-length fade jumps to full alpha at the start of each loop.
    seq.Append(engine::UiTweens::Fade(*img, 1.f, 0.f));
    seq.Append(engine::UiTweens::Fade(*img, REST_ALPHA, delay * 12.f));
    // The target is what lets Kill(img) in InitImgAlpha find this endless sequence.
    seq.SetLoops(-1).SetTarget(img);
}
