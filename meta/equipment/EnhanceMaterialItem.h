#pragma once
// [SECTION] EnhanceMaterialItem
// One material row of the enhance dialog: a group of free items of one kind and grade, of which the
// first selectedCount are chosen to be consumed. A tap chooses one more (unless the item would already
// reach its highest grade or the row is used up); the remove button gives one back.
#include <functional>
#include <vector>

#include "data/records/EquipmentData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class EnhanceMaterialItem : public engine::Cloneable<EnhanceMaterialItem> {
public:
    using ReachMaxGradeDelegate = std::function<bool()>;

    // [SECTION] Template fields
    engine::Ref<engine::Text> nameTxt, countTxt, qualityTxt, gradeTxt;
    engine::Ref<engine::SceneObject> removeBtn;

    // [SECTION] State
    std::vector<EquipmentData> equipmentDataList;
    int selectedCount = 0;
    std::function<void()> onSelectedAction;
    ReachMaxGradeDelegate reachMaxGradeDelegate;

    int UnSelectedCount() const { return static_cast<int>(equipmentDataList.size()) - selectedCount; }

    void Set(std::vector<EquipmentData> items, std::function<void()> onSelected, ReachMaxGradeDelegate reachMaxGrade);
    void RefreshCount();
    void OnClick();
    // Chooses count more (never past the group's size), refreshes and reports the change.
    void Select(int count);
    void OnRemoveBtnClick();
    // The first selectedCount items; empty when none is chosen.
    std::vector<EquipmentData> GetSelectedItems() const;
};
