#pragma once
// [SECTION] ShowTip
// A tip that fades in when its button is pressed (0.3 s), stays 2 s and fades out (0.2 s); a press
// during the tip starts again from the alpha it has then. On scaled time.
#include "ui/anim/SmallAnimations.h"

class ShowTip : public engine::Cloneable<ShowTip> {
public:
    engine::Ref<engine::CanvasGroup> tip;
    void OnClickBtn();
    void Start() override;
    void OnDestroy() override { tipSequence_.Kill(); }

private:
    engine::Sequence tipSequence_;
};
