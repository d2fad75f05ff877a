/*
 * Sets up what a pointing guide shows: one function gives an object a separately sorted canvas,
 * the other re-parents the text box and hand under the target and resets their placement. Neither
 * keeps state, and an existing canvas is reused, so repeated calls do not pile up.
 */
#include "battle/guide/GuideMarks.h"

#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace GuideMarks {

engine::Canvas* SortCanvas(engine::SceneObject& object, const char* layer, int order) {
    engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
    if (canvas == nullptr) canvas = object.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    return canvas;
}

void PlaceUnder(engine::Transform& target, engine::Transform* textBox, engine::Transform* hand, bool hasText,
                float offsetY, float angleY, float angleZ) {
    if (textBox != nullptr) {
        textBox->SetParent(&target, false);
        textBox->SetLocalPosition({0.f, offsetY, -1000.f});
        // The local offset has to be set first: the world position is read back from it and only x
        // is replaced, so y and z still follow the target.
        glm::vec3 world = textBox->Position();
        world.x = 0.f;  // centred on the screen
        textBox->SetPosition(world);
        textBox->SetLocalScale(glm::vec3(1.f));
        textBox->GetSceneObject()->SetActive(hasText);
    }
    if (hand != nullptr) {
        hand->SetParent(&target, false);
        hand->SetLocalPosition(glm::vec3(0.f));
        hand->SetEulerAngles({0.f, angleY, angleZ});
        hand->SetLocalScale(glm::vec3(1.f));
        hand->GetSceneObject()->SetActive(true);
    }
}

}  // namespace GuideMarks
