#pragma once
// [SECTION] TemplateRegistry
// Object templates by resource path ("Prefabs/Hero/007", "Dialogs/TipsDialog", "Scenes/Battle"). A
// template is a factory that fills a fresh root; SceneObject::Instantiate builds one tree per call.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class TemplateRegistry {
public:
    // Fills `root`, already created (named after the path's last segment) and held inactive while the
    // factory runs; it becomes active afterwards unless the factory called root.SetActive(false).
    using Factory = std::function<void(SceneObject& root)>;

    static void Register(std::string path, Factory factory);  // a later one under the same path replaces
    static bool Has(std::string_view path);
    static const Factory* Find(std::string_view path);  // nullptr when absent; valid until the next Register/Clear
    static void Unregister(std::string_view path);
    static void Clear();
    static std::vector<std::string> Paths();  // sorted
};

}  // namespace engine
