#pragma once
// [SECTION] EquipmentAttrList
// The attribute rows of an item, shared by the detail and the enhance dialog: the group's old rows go,
// then one row from rowTemplate per stat above 0 (EquipmentTexts::AttributeRows), its label set.
#include <string>
#include <vector>

struct Equipment;
namespace engine {
class Transform;
}

namespace EquipmentAttrList {

void Build(engine::Transform* group, const std::string& rowTemplate, const Equipment* equipment);
// Destroys every row under the group.
void Clear(engine::Transform* group);
// The texts of the live rows under the group, in order (tests, the play driver).
std::vector<std::string> Texts(const engine::Transform* group);

}  // namespace EquipmentAttrList
