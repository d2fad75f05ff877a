/*
 * Stores each template in two forms under its path: one factory that builds everything in a single
 * call, and a layout of root and parts for building in steps. Register and RegisterParts fill both
 * forms, Find and FindLayout hand out pointers into the stored entry, and BuildRoot and BuildPart
 * run the pieces of a layout. These two catch and log what a factory throws, while the whole
 * factory lets it through to its caller.
 */
#include "engine/core/TemplateRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

struct Entry {
    TemplateRegistry::Factory whole;  // root, then the parts
    TemplateRegistry::Layout layout;
};

// Joins the one process reset: the templates belong to the run that registered them (a boot registers
// the game's own again), so a run that registers fewer never instantiates a part left by another.
std::map<std::string, Entry, std::less<>>& Entries() {
    // std::less<> lets find take a string_view without making a std::string for each lookup.
    static std::map<std::string, Entry, std::less<>> entries;
    static const bool registered = ProcessState::Register("engine.TemplateRegistry", [] { entries.clear(); });
    (void)registered;
    return entries;
}

}  // namespace

void TemplateRegistry::Register(std::string path, Factory factory) {
    if (path.empty() || !factory) {
        LOG_ERROR("TemplateRegistry::Register: empty path or factory (\"", path, "\")");
        return;
    }
    Entry entry;
    // The factory is copied here before the next line moves it away; with no parts, both forms of
    // the entry do the same work.
    entry.whole = factory;
    entry.layout.root = std::move(factory);
    Entries()[std::move(path)] = std::move(entry);
}

void TemplateRegistry::RegisterParts(std::string path, Factory root, std::vector<Part> parts) {
    if (path.empty()) {
        LOG_ERROR("TemplateRegistry::RegisterParts: empty path");
        return;
    }
    // Every part is checked before anything is stored, so a refused registration leaves an earlier
    // template under this path in place.
    for (const Part& part : parts) {
        if (part.name.empty() || !part.build) {
            LOG_ERROR("TemplateRegistry::RegisterParts: \"", path, "\" has a part without a name or factory");
            return;
        }
    }
    Entry entry;
    entry.layout.root = std::move(root);
    entry.layout.parts = std::move(parts);
    // The whole factory copies the layout, so it stays valid whatever happens to the entry.
    entry.whole = [layout = entry.layout, path](SceneObject& object) {
        if (layout.root) layout.root(object);
        for (const Part& part : layout.parts) {
            SceneObject* child = SceneObject::Create(part.name, &object);
            part.build(*child);  // a throw reaches Instantiate, which destroys the whole tree
        }
    };
    Entries()[std::move(path)] = std::move(entry);
}

bool TemplateRegistry::Has(std::string_view path) { return Entries().find(path) != Entries().end(); }

// The pointer leads into the map entry, so it must not be used after that path is registered
// again, unregistered or cleared. Copy the factory to keep it longer.
const TemplateRegistry::Factory* TemplateRegistry::Find(std::string_view path) {
    auto it = Entries().find(path);
    return it != Entries().end() ? &it->second.whole : nullptr;
}

const TemplateRegistry::Layout* TemplateRegistry::FindLayout(std::string_view path) {
    auto it = Entries().find(path);
    return it != Entries().end() ? &it->second.layout : nullptr;
}

void TemplateRegistry::Unregister(std::string_view path) {
    auto it = Entries().find(path);
    if (it != Entries().end()) Entries().erase(it);
}

void TemplateRegistry::Clear() { Entries().clear(); }

std::vector<std::string> TemplateRegistry::Paths() {
    std::vector<std::string> out;
    for (const auto& [path, entry] : Entries()) out.push_back(path);
    return out;
}

bool TemplateRegistry::BuildRoot(const Layout& layout, SceneObject& root, std::string_view path) {
    if (!layout.root) return true;
    try {
        // When this throws, whatever the factory had already put on the root stays there, and the
        // caller decides what becomes of the object.
        layout.root(root);
        return true;
    } catch (const std::exception& e) {
        LOG_ERROR("Template \"", path, "\": its root failed: ", e.what());
    } catch (...) {
        LOG_ERROR("Template \"", path, "\": its root failed");
    }
    return false;
}

SceneObject* TemplateRegistry::BuildPart(const Part& part, SceneObject& root, std::string_view path) {
    // The root may be destroyed between two steps of a build spread over frames, so it is checked
    // before a child is created under it.
    if (!root.IsAlive()) {
        LOG_ERROR("Template \"", path, "\": part \"", part.name, "\" under a destroyed root");
        return nullptr;
    }
    SceneObject* child = SceneObject::Create(part.name, &root);
    try {
        part.build(*child);
        // A factory may destroy its own child without throwing; that gives null too, but with
        // nothing logged.
        return child->IsAlive() ? child : nullptr;
    } catch (const std::exception& e) {
        LOG_ERROR("Template \"", path, "\": part \"", part.name, "\" failed: ", e.what());
    } catch (...) {
        LOG_ERROR("Template \"", path, "\": part \"", part.name, "\" failed");
    }
    // Reached from both handlers, so a half-filled child does not stay under the root.
    SceneObject::Destroy(child);
    return nullptr;
}

}  // namespace engine
