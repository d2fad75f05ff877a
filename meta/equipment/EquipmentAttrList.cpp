/*
 * Rebuilds and reads back label rows that live as children of a group object. Build empties the
 * group through Clear before adding rows, so calling it again replaces the list instead of
 * extending it.
 */
#include "meta/equipment/EquipmentAttrList.h"

#include "data/tables/Equipment.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EquipmentTexts.h"

namespace EquipmentAttrList {

void Clear(engine::Transform* group) {
    if (!group) return;
    engine::SceneObject* parent = group->GetSceneObject();
    // Counting down keeps the indexes still to visit valid even if Destroy takes the child out at
    // once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::SceneObject::Destroy(parent->GetChild(i));
}

void Build(engine::Transform* group, const std::string& rowTemplate, const Equipment* equipment) {
    // Clearing comes before the null check on the equipment, so an item without a kind leaves an
    // empty list, not the previous rows.
    Clear(group);
    if (!group || !equipment) return;
    for (const std::string& text : EquipmentTexts::AttributeRows(*equipment)) {
        engine::SceneObject* row = engine::SceneObject::Instantiate(rowTemplate, group->GetSceneObject());
        if (!row) continue;
        if (auto* label = row->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
    }
}

std::vector<std::string> Texts(const engine::Transform* group) {
    std::vector<std::string> out;
    if (!group) return out;
    const engine::SceneObject* parent = group->GetSceneObject();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const engine::SceneObject* row = parent->GetChild(i);
        // Rows no longer alive are passed over, so old texts do not mix with those of a rebuilt
        // list.
        if (!row || !row->IsAlive()) continue;
        if (const auto* label = row->GetComponentInChildren<engine::Text>(true)) out.push_back(label->GetText());
    }
    return out;
}

}  // namespace EquipmentAttrList
