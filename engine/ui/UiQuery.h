#pragma once
// [SECTION] UiQuery
// What a player sees of the UI, for drivers and tests that play the game as a player would:
//   VisibleTexts(part)   every Text shown (object active in its hierarchy, component enabled, not
//                        empty) whose text, rich-text tags stripped, contains `part`; in world order
//   FindByPath(path)     active objects whose path from their root ("Home/Canvas/HomePage/startBtn")
//                        is `path` or ends with "/" + `path`
//   ScreenCentre(obj)    the screen point at the middle of a UI object's rectangle (pixels)
//   CoverAt(obj, point)  the object a press at `point` would reach instead of `obj` (the front-most
//                        graphic under the point, when it is neither `obj` nor inside it); null when
//                        the press reaches `obj`
//   Dump()               the active UI tree (objects with a rectangle and their parents), one line per
//                        object indented by depth: its name, then
//                        [text "..."] and [button] marks
// Main thread only; answers are valid until the next frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class SceneObject;
class Text;

class UiQuery {
public:
    struct TextHit {
        Text* text = nullptr;
        SceneObject* object = nullptr;
        std::string visible;  // the text with its tags stripped
    };

    static std::string StripTags(std::string_view text);
    static std::string PathOf(const SceneObject& object);
    static std::vector<TextHit> VisibleTexts(std::string_view part);
    static std::vector<SceneObject*> FindByPath(std::string_view path);
    static std::optional<glm::vec2> ScreenCentre(const SceneObject& object);
    static SceneObject* CoverAt(const SceneObject& object, glm::vec2 point);
    static std::string Dump();
};

}  // namespace engine
