/*
 * Keeps one implementation per interface type in a map keyed by std::type_index, with the pointer
 * erased to void. Put replaces what a type had, Drop and Clear release it, and Lookup hands the
 * raw pointer back to the typed templates of the header. The map joins the process reset the first
 * time it is used.
 */
#include "engine/core/Services.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

struct Slot {
    std::string name;
    std::shared_ptr<void> impl;
    Services::Kind kind = Services::Kind::Real;
};

// The map lives on the heap and is not deleted, so static destruction at exit does not run
// implementations' destructors through it.
std::map<std::type_index, Slot>& Slots() {
    static auto* slots = new std::map<std::type_index, Slot>();
    static const bool registered = ProcessState::Register("engine.Services", [] { Services::Clear(); });
    (void)registered;
    return *slots;
}

}  // namespace

void Services::Put(std::type_index type, const char* name, std::shared_ptr<void> impl, Kind kind) {
    if (impl == nullptr) {
        LOG_WARN("Services: null implementation for ", name, " ignored");
        return;
    }
    Slots()[type] = Slot{name, std::move(impl), kind};
}

void Services::Drop(std::type_index type) { Slots().erase(type); }

void* Services::Lookup(std::type_index type) {
    auto& slots = Slots();
    auto it = slots.find(type);
    return it == slots.end() ? nullptr : it->second.impl.get();
}

std::vector<std::string> Services::InstalledNames() {
    std::vector<std::string> names;
    for (const auto& [type, slot] : Slots()) names.push_back(slot.name);
    // The map is ordered by type_index, which says nothing about names, so the sort gives callers
    // a stable order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Services::StandInNames() {
    std::vector<std::string> names;
    for (const auto& [type, slot] : Slots()) {
        if (slot.kind == Kind::StandIn) names.push_back(slot.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Services::Clear() {
    // Move out first: an implementation's destructor may ask for another service.
    std::map<std::type_index, Slot> old;
    old.swap(Slots());
    old.clear();
}

}  // namespace engine
