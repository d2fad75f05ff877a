#pragma once
// [SECTION] TavernCardFace
// The face of the card a single draw reveals: the hero's card head, the card and frame backgrounds,
// the name plate and the quality flag of its quality, the name and the quality's name (from the language files) in the quality's
// colour. The card's children: "Flip" (with "Ready" the card back, "Hero", "bg", "FX", "BgLight",
// "StarLayOut") and "Banner". Template "Prefabs/Tavern/CardFace" (content/tavern).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct Hero;
namespace engine {
class Image;
class Text;
}  // namespace engine

class TavernCardFace : public engine::Component {
public:
    static constexpr const char* PATH = "Prefabs/Tavern/CardFace";

    engine::Ref<engine::Text> name;
    engine::Ref<engine::Image> heroImage;
    engine::Ref<engine::Image> bgFrameImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> nameBg;
    engine::Ref<engine::Text> level;  // not set here
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> qualityFlag;
    engine::Ref<engine::Text> qualityText;

    void Init(const Hero& hero);
};
