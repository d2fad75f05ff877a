/*
 * Keeps one process-wide table of layer names whose positions are the drawing order; lookups
 * search it linearly, and SetNames and Reset replace it whole.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::string> DefaultNames() { return {SortingLayer::DEFAULT, "UI"}; }

std::vector<std::string>& Table() {
    static std::vector<std::string> names = DefaultNames();
    return names;
}

}  // namespace

const std::vector<std::string>& SortingLayer::Names() { return Table(); }

bool SortingLayer::Exists(std::string_view name) {
    return std::find(Table().begin(), Table().end(), name) != Table().end();
}

int SortingLayer::ValueOf(std::string_view name) {
    auto it = std::find(Table().begin(), Table().end(), name);
    // Searched for rather than taken as 0, since SetNames keeps the given order: after {"Back",
    // "Default"} an unknown name gives 1.
    if (it == Table().end()) it = std::find(Table().begin(), Table().end(), DEFAULT);
    return int(it - Table().begin());
}

void SortingLayer::SetNames(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), DEFAULT) == names.end()) names.insert(names.begin(), DEFAULT);
    Table() = std::move(names);
}

void SortingLayer::Reset() { Table() = DefaultNames(); }

}  // namespace engine
