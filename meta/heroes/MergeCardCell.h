#pragma once
// [SECTION] MergeCardCell
// A hero card of the merge dialog's list (a card of the shared card grid): head and quality frame,
// "Lv.n" in the quality's colour, and its marks against the picked hero: `configureFlag` (in a slot),
// `Locked` (cannot join the picked hero), `badge` (its group can ascend). A press runs the click action
// the list set, with the card's hero.
#include "engine/core/Ref.h"
#include "ui/cards/HeroCardCell.h"

namespace engine {
class SceneObject;
}  // namespace engine

class MergeCardCell : public engine::Cloneable<MergeCardCell, HeroCardCell> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::SceneObject> configureFlag;
    engine::Ref<engine::SceneObject> Locked;
    engine::Ref<engine::SceneObject> badge;

    void SetData(const Model& dataSource) override;
    void SetMergeable(bool isMergeable);
};
