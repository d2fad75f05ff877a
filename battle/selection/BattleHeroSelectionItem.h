#pragma once
// [SECTION] Hero card of the formation screen
// One card of the formation screen's hero grid: the hero's card head, its level coloured by quality and
// a flag when the hero stands in the line-up. A click on the card runs the list's click action.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct HeroData;

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class BattleHeroSelectionItem : public engine::Component {
public:
    // [SECTION] Template settings
    engine::Ref<engine::Image> heroImg;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::SceneObject> configureFlag;  // the hero is in the line-up
    engine::Ref<engine::SceneObject> Locked;         // kept hidden

    // [SECTION] State
    std::shared_ptr<HeroData> data;
    std::function<void(std::shared_ptr<HeroData>)> onClick;

    virtual void SetData(std::shared_ptr<HeroData> record);
    void OnClick();  // bound to the card's button
};
