#pragma once
// [SECTION] HeroSkillItem
// One skill of the detail dialog: its icon (by the hero's asset name and the item's position), "Lv.n"
// and its name; the description panel shows the name too and is hidden by CloseDestrip.
#include <optional>

#include "data/tables/Skill.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
struct HeroData;

class HeroSkillItem : public engine::Cloneable<HeroSkillItem> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Button> skillBtn;  // no action
    engine::Ref<engine::SceneObject> destrip;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;

    std::optional<Skill> skill;

    // `index`: the item's position (0 first), which names the icon.
    void InitData(int index, const HeroData& cardData, const Skill& shown);
    void CloseDestrip();
};
