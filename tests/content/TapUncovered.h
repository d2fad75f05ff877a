#pragma once
// A tap as the mouse makes it, for the screen tests: a press and release at the middle of an object
// through the input queue, after checking that the object is on screen and that nothing covers it
// there (a failed check stops the tap).

#include <gtest/gtest.h>

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"
#include "engine/input/InputTypes.h"
#include "engine/input/QueueInputSource.h"
#include "engine/ui/UiQuery.h"

namespace taptest {

// `frames(n)` runs n frames: one between the press and the release, `settle` after the release.
template <class Frames>
void TapUncovered(engine::QueueInputSource& input, const engine::SceneObject& object, Frames frames, int settle = 1) {
    const std::optional<glm::vec2> centre = engine::UiQuery::ScreenCentre(object);
    ASSERT_TRUE(centre.has_value()) << engine::UiQuery::PathOf(object) << " is not on screen";
    engine::SceneObject* cover = engine::UiQuery::CoverAt(object, *centre);
    ASSERT_EQ(cover, nullptr) << engine::UiQuery::PathOf(object) << " is covered by "
                              << (cover != nullptr ? engine::UiQuery::PathOf(*cover) : "");
    input.Push(engine::InputEvent::PointerMove(*centre));
    input.Push(engine::InputEvent::PointerDown(*centre));
    frames(1);
    input.Push(engine::InputEvent::PointerUp(*centre));
    frames(settle);
}

}  // namespace taptest
