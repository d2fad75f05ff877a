#include "engine/core/TemplateRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, TemplateRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, TemplateRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void TemplateRegistry::Register(std::string path, Factory factory) {
    if (path.empty() || !factory) {
        LOG_ERROR("TemplateRegistry::Register: empty path or factory (\"", path, "\")");
        return;
    }
    Factories()[std::move(path)] = std::move(factory);
}

bool TemplateRegistry::Has(std::string_view path) { return Factories().find(path) != Factories().end(); }

const TemplateRegistry::Factory* TemplateRegistry::Find(std::string_view path) {
    auto it = Factories().find(path);
    return it != Factories().end() ? &it->second : nullptr;
}

void TemplateRegistry::Unregister(std::string_view path) {
    auto it = Factories().find(path);
    if (it != Factories().end()) Factories().erase(it);
}

void TemplateRegistry::Clear() { Factories().clear(); }

std::vector<std::string> TemplateRegistry::Paths() {
    std::vector<std::string> out;
    for (const auto& [path, factory] : Factories()) out.push_back(path);
    return out;
}

}  // namespace engine
