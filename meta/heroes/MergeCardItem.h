#pragma once
// [SECTION] MergeCardItem
// One of the merge dialog's three material slots. Filled: the card head at full alpha; prepared: the
// picked hero's head at alpha 0.3 as a placeholder; emptied: alpha 0.3, its card kept; removed: no
// card and hidden.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
struct HeroData;

class MergeCardItem : public engine::Cloneable<MergeCardItem> {
public:
    static constexpr float PLACEHOLDER_ALPHA = 0.3f;

    engine::Ref<engine::Image> heroImg;
    std::shared_ptr<HeroData> cardData;
    bool isFilled = false;

    void Setup(std::shared_ptr<HeroData> heroData, bool filled);
    void Prepare(const std::shared_ptr<HeroData>& heroData);  // only while the slot holds no card
    void SetEmpty();
    void Remove();
};
