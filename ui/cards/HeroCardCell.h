#pragma once
// [SECTION] HeroCardCell
// The shared card view of one hero (the collection grids, the battle's hero selection, the merge
// dialog): quality frame, card background, name plate, head, faction icon, optional star badge and a
// level text. Abstract: HeroCardItem and IllustrationItem say what the level text and the lock show.
//
// The model is the record itself (a shared HeroData), not a copy, so reloading the cells after a
// level-up or reset elsewhere shows the record as it is now. Sprites come from the hero sprite registry
// through IHeroSpriteSource; a lookup that finds nothing leaves its image without a sprite. The star
// badge is the sprite named by the star count (1 to 7) in the star atlas, at its native size.
#include <functional>
#include <memory>

#include "data/records/HeroData.h"
#include "engine/core/Ref.h"
#include "ui/list/ListCell.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class HeroCardCell : public Ostrel::List::ListCell<std::shared_ptr<HeroData>> {
public:
    using Model = std::shared_ptr<HeroData>;

    // [SECTION] Template fields
    Model heroData;
    engine::Ref<engine::Image> bgImage, bgFrame, nameBg, heroImg;
    engine::Ref<engine::Image> starQuality;  // optional
    engine::Ref<engine::Image> factionImg;
    engine::Ref<engine::Text> levelText;

    ~HeroCardCell() override = 0;

    // [SECTION] Hooks (SetClickEvent and OnUpdate come from ListCell)
    // Keeps the record and shows it (SetUImage). A null record clears the pictures.
    void SetData(const Model& dataSource) override;
    virtual void SetUImage();

    // Bound to the card's button on its template: runs the click action the list set, when there is one.
    // The action is copied first: a click that reloads the list gives this card a new action mid-call.
    void OnClickEvent() {
        const std::function<void()> action = onClickEvent;
        if (action) action();
    }
};
