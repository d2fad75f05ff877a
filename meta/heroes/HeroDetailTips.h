#pragma once
// [SECTION] HeroDetailTips
// The detail dialog's small bubble (what the soldier flag means): the base tip, then its text.
#include <string>

#include "engine/core/Ref.h"
#include "ui/dialog/TipsBase.h"

namespace engine {
class Text;
}

class HeroDetailTips : public TipsBase {
public:
    engine::Ref<engine::Text> tipContextTxt;

    void ShowTip(const TipData& tipData, const std::string& tipContext);
    using TipsBase::ShowTip;
};
