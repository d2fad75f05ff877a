#pragma once
// [SECTION] TemplateRegistry
// Object templates by resource path ("Prefabs/Hero/007", "Dialogs/TipsDialog", "Scenes/Battle"). A
// template is a factory that fills a fresh root; SceneObject::Instantiate builds one tree per call.
//
// A template may also be made of parts: a root factory (components and settings of the root itself)
// and an ordered list of parts, each building one top-level child. Instantiate builds the root and
// every part at once; a caller that spreads the work over frames (the scene switcher builds one
// top-level child per frame) reads the layout and builds it piece by piece with BuildRoot/BuildPart.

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

    // One top-level child of a template made of parts: `build` fills the child, already created under
    // the root and named `name`.
    struct Part {
        std::string name;
        Factory build;
    };
    // The pieces of a template: a plain template is a root factory with no parts.
    struct Layout {
        Factory root;             // may be empty (nothing on the root itself)
        std::vector<Part> parts;  // in child order
    };

    static void Register(std::string path, Factory factory);  // a later one under the same path replaces
    // A template of parts. A part without a name or factory is refused (logged) and the whole
    // registration with it.
    static void RegisterParts(std::string path, Factory root, std::vector<Part> parts);
    static bool Has(std::string_view path);
    // The whole factory (root, then every part); nullptr when absent; valid until the next Register/Clear.
    static const Factory* Find(std::string_view path);
    // The pieces; nullptr when absent; valid until the next Register/Clear.
    static const Layout* FindLayout(std::string_view path);
    static void Unregister(std::string_view path);
    static void Clear();
    static std::vector<std::string> Paths();  // sorted

    // [SECTION] Building piece by piece
    // Runs the layout's root factory on `root` (an object the caller made; keep it inactive so that no
    // hook runs before the template is complete). False (logged, nothing destroyed) when it throws.
    static bool BuildRoot(const Layout& layout, SceneObject& root, std::string_view path);
    // Creates the part's child under `root` and fills it. nullptr (logged; the half-built child is
    // destroyed) when the part throws or `root` is destroyed.
    static SceneObject* BuildPart(const Part& part, SceneObject& root, std::string_view path);
};

}  // namespace engine
