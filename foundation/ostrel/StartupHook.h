#pragma once
// [SECTION] StartupHook
// What the game runs once at application start-up, before any scene object: the object template
// "Prefabs/Bootstrap", when one is registered, is instantiated once and kept across scene loads. A
// missing template is no error (nothing to bootstrap).
namespace engine {
class SceneObject;
}

namespace Ostrel {

class StartupHook {
public:
    static constexpr const char* BOOTSTRAP_PATH = "Prefabs/Bootstrap";
    // The bootstrap object of this run; null when there is no template. Later calls make nothing and
    // return null.
    static engine::SceneObject* Run();
    static bool HasRun();
};

}  // namespace Ostrel
