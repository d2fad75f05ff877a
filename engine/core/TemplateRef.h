#pragma once
// [SECTION] TemplateRef
// A field that names an object template whose root carries a T: the list cell of a recyclable list,
// the page of a tab bar, the tip bubble of a dialog. Instantiate builds a fresh tree and answers its
// T; when the root carries no T the tree is destroyed and the mistake logged with the path, so a
// template of the wrong kind never lingers on screen.
//
//     engine::TemplateRef<HeroCardCell> cellTemplate{"Prefabs/UI/HeroCardCell"};
//     HeroCardCell* cell = cellTemplate.Instantiate(content);  // null when absent or not a HeroCardCell

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {

template <class T>
class TemplateRef {
    static_assert(std::is_base_of_v<Component, T>, "TemplateRef<T>: T must be a component");

public:
    TemplateRef() = default;
    TemplateRef(std::string path) : path_(std::move(path)) {}  // NOLINT: a path reads as the field's value
    TemplateRef(const char* path) : path_(path != nullptr ? path : "") {}

    const std::string& Path() const { return path_; }
    bool Empty() const { return path_.empty(); }
    bool Exists() const { return !path_.empty() && TemplateRegistry::Has(path_); }
    explicit operator bool() const { return !path_.empty(); }

    // A new tree under parent (null: a root). nullptr for an empty or unknown path (logged by
    // Instantiate), a template that fails, and a root without T (logged, the tree destroyed).
    T* Instantiate(SceneObject* parent = nullptr) const {
        if (path_.empty()) {
            LOG_ERROR("TemplateRef: no template path set");
            return nullptr;
        }
        SceneObject* root = SceneObject::Instantiate(path_, parent);
        if (root == nullptr) return nullptr;
        if (T* found = root->GetComponent<T>()) return found;
        LOG_ERROR("TemplateRef: the root of \"", path_, "\" has no ", typeid(T).name(), "; destroyed");
        SceneObject::Destroy(root);
        return nullptr;
    }

    bool operator==(const TemplateRef& other) const { return path_ == other.path_; }

private:
    std::string path_;
};

}  // namespace engine
