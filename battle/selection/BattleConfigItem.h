#pragma once
// [SECTION] Row of the formation configuration list
// One hero of the configuration list: its card head, its level coloured by quality and a flag while it
// stands in the line-up. The frame, card and name-plate backgrounds and the faction icon are the
// template's own pictures (the hero sprite registry reaches the battle layer for card heads only).

#include <memory>

#include "engine/core/Ref.h"
#include "ui/list/RecyclableListItem.h"

struct HeroData;

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class BattleConfigItem : public RecyclableListItem<std::shared_ptr<HeroData>> {
public:
    // [SECTION] Template settings
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> bgFrame;
    engine::Ref<engine::Image> nameBg;
    engine::Ref<engine::Image> heroImg;
    engine::Ref<engine::SceneObject> configureFlag;
    engine::Ref<engine::SceneObject> Locked;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::SceneObject> qualityPlus;  // not changed by the row
    engine::Ref<engine::Image> factionImg;

    void Initialize(const std::shared_ptr<HeroData>& /*data*/) override {}
    void Setup(const std::shared_ptr<HeroData>& data) override;
    void Removed() override {}
    void OnDestroy() override;
};
