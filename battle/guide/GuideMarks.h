#pragma once
// [SECTION] GuideMarks
// What both guide windows do to the thing they point at: a canvas sorted above (or below) the rest,
// and the hand and the text box moved under the target.

#include <string>

namespace engine {
class Canvas;
class SceneObject;
class Transform;
}  // namespace engine

namespace GuideMarks {

// The object's canvas (added when it has none), sorting on its own in `layer` at `order`.
engine::Canvas* SortCanvas(engine::SceneObject& object, const char* layer, int order);

// The text box under `target` at (0, offsetY, -1000), centred on the screen, shown only with a text; the
// hand under `target` at its origin, turned to (0, angleY, angleZ), shown. Either may be missing.
void PlaceUnder(engine::Transform& target, engine::Transform* textBox, engine::Transform* hand, bool hasText,
                float offsetY, float angleY, float angleZ);

}  // namespace GuideMarks
