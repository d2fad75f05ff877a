#pragma once
// [SECTION] CardInfo
// A hero's card face filled from its combat sheet: the name and quality in the quality's colour, the
// card head and the frame, background, name plate and flag of the quality.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BattleHero;

class CardInfo : public engine::Cloneable<CardInfo> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::SceneObject> Icon;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> qualityText;
    engine::Ref<engine::Image> heroImage;
    engine::Ref<engine::Image> bgFrameImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> nameBg;
    engine::Ref<engine::Image> qualityFlag;

    void Init(const BattleHero& battleHero);
};
