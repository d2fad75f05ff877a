#pragma once
// [SECTION] Board slot level label
// The level label over a formation slot: shown with "Lv.{0}" and the hero's level while the slot holds
// a hero, hidden while it is empty. It sits on the label object itself (Setup shows and hides that
// object) and turns to the battle camera every frame.

#include "battle/services/PlaceholderStatusBar.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Bars {

class PlaceholderStatusBar : public engine::Cloneable<Bars::PlaceholderStatusBar, ::PlaceholderStatusBar> {
public:
    engine::Ref<engine::Text> lvText;  // world text of the label

    void Setup(const HeroData* heroData) override;
    void LateUpdate() override;

private:
    void FaceCamera();
};

}  // namespace Bars
