#pragma once
// [SECTION] SortingGroup
// Sorts the renderers of its object and children as one unit, at its own layer and order (a unit's
// sprites stay together above or below another unit's).

#include <string>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Cloneable<SortingGroup> {
public:
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
