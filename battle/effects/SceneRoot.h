#pragma once
// [SECTION] SceneRoot
// The root object of the scene template now shown (the battle or home scene), under which pooled
// effects and bullets are placed when the caller gives no parent. The scene switcher installs its
// source when it swaps templates; without one (tests, a bare scene) such objects stay at the top of
// the world.

#include <functional>

namespace engine {
class Transform;
}

class SceneRoot {
public:
    using Source = std::function<engine::Transform*()>;

    static void SetSource(Source source) { Get() = std::move(source); }
    // The current template's root transform, or nullptr. Valid this frame.
    static engine::Transform* Current() { return Get() ? Get()() : nullptr; }

private:
    static Source& Get() {
        static Source source;
        return source;
    }
};
