#pragma once
// [SECTION] MergeCardCell
// A hero card of the merge dialog's list: head, "Lv.n" in the quality's colour, and its marks against
// the picked hero: `configureFlag` (in a slot), `Locked` (cannot join the picked hero), `badge` (its
// group can ascend). A press runs the click action with the card's hero.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
struct HeroData;

class MergeCardCell : public engine::Cloneable<MergeCardCell> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::Image> headImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::SceneObject> configureFlag;
    engine::Ref<engine::SceneObject> Locked;
    engine::Ref<engine::SceneObject> badge;

    std::shared_ptr<HeroData> dataSource;
    std::function<void(const std::shared_ptr<HeroData>&)> onClick;

    void SetData(std::shared_ptr<HeroData> heroData);
    void SetMergeable(bool isMergeable);
    void OnClickEvent();
};
