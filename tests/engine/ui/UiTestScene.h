/*
 * Resets the engine, input, screen and sorting layers before each test and gives tests short ways
 * to build canvases, rects and images. Touches go through a queue: Press, Move and Release only
 * push an event for touch 0, and Frame then runs one engine tick. The builders return raw pointers
 * to components sitting on scene objects.
 */
#pragma once
// A small UI scene for the widget tests: a clean engine, an input queue, and helpers to build rects.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::SetFixedStep(true);
        Input::Reset();
        // Input gets the address of a fixture member, so the queue has to outlive its use;
        // TearDown resets Input while the member still exists.
        Input::Attach(&input);
        Screen::Reset();
        SortingLayer::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Engine::Reset();
        Screen::Reset();
    }

    // One tick of a sixtieth of a second, matching the fixed-step mode chosen in SetUp.
    void Frame() { Engine::Tick(1.f / 60.f); }

    // An overlay canvas filling the screen.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent);
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A child rect at an anchored position with a size, anchors at the parent's centre.
    static RectTransform* MakeRect(const std::string& name, SceneObject* parent, glm::vec2 position, glm::vec2 size) {
        SceneObject* object = SceneObject::Create(name, parent);
        RectTransform* rect = RectTransform::Ensure(object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    static Image* MakeImage(const std::string& name, SceneObject* parent, glm::vec2 position, glm::vec2 size) {
        RectTransform* rect = MakeRect(name, parent, position, size);
        // MakeRect has already placed and sized the rect when the image is added to the same
        // object.
        return rect->GetSceneObject()->AddComponent<Image>();
    }

    EventSystem* MakeEventSystem() {
        return SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    void Press(glm::vec2 p) { input.Push(InputEvent::TouchDown(0, p)); }
    void Move(glm::vec2 p) { input.Push(InputEvent::TouchMove(0, p)); }
    void Release(glm::vec2 p) { input.Push(InputEvent::TouchUp(0, p)); }

    QueueInputSource input;
};

}  // namespace engine::testing
