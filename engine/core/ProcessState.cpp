#include "engine/core/ProcessState.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

// Leaked on purpose: statics of other files register from their own destructors' neighbourhood and
// must never find this list gone.
std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

bool resetting = false;

}  // namespace

bool ProcessState::Register(const std::string& name, std::function<void()> reset) {
    std::vector<Entry>& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries.end()) {
        it->reset = std::move(reset);
    } else {
        entries.push_back(Entry{name, std::move(reset)});
    }
    return true;
}

void ProcessState::ResetAll() {
    if (resetting) {
        LOG_WARN("ProcessState::ResetAll called from a reset; ignored");
        return;
    }
    resetting = true;
    Engine::Reset();
    // A reset may register another instance (a singleton touched while clearing): walk by index and
    // from a copy of the count, so those wait for the next ResetAll.
    std::vector<Entry>& entries = Entries();
    for (std::size_t i = entries.size(); i > 0; --i) {
        std::function<void()> reset = entries[i - 1].reset;
        if (reset) reset();
    }
    resetting = false;
}

bool ProcessState::Resetting() { return resetting; }

std::vector<std::string> ProcessState::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.push_back(e.name);
    return names;
}

}  // namespace engine
