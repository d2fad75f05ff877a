#pragma once
// [SECTION] DrawCardScrollTips
// The scroll tip of the tavern: the scroll's icon, and its name on both lines (name and content).

#include "engine/core/Ref.h"
#include "ui/dialog/TipsBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class DrawCardScrollTips : public TipsBase {
public:
    engine::Ref<engine::Image> tipIconImg;
    engine::Ref<engine::Text> tipItemNameTxt;
    engine::Ref<engine::Text> tipContextTxt;

    void ShowTip(const TipData& tipData) override;
};
