#pragma once
// [SECTION] ProcessState
// The one reset of everything a run leaves in the process: scenes, singletons, services, pools,
// countdowns, caches. Each process-wide instance registers its reset the first time it is used, so
// state that was never touched needs no reset and a new singleton cannot be forgotten: its base class
// or its ProcessLocal registers it.
//
// ResetAll destroys every scene object first (Engine::Reset: OnDestroy hooks still see the services),
// then runs the registered resets, the latest registered first. Registrations stay: a reset state
// registers nothing again, it is simply cleared once more on the next ResetAll.
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ProcessState {
public:
    // Adds `reset` under `name`; a second registration of one name replaces the first. Returns true so
    // that a static can be initialised with it.
    static bool Register(const std::string& name, std::function<void()> reset);
    static void ResetAll();
    static bool Resetting();                    // true while ResetAll runs
    static std::vector<std::string> Names();    // registration order
};

// A process-wide value that ProcessState::ResetAll puts back to what `make` gives (T{} by default).
// Use it for function-local statics: `static ProcessLocal<Cache> cache("DatabaseHelper.cache");`.
template <class T>
class ProcessLocal {
public:
    explicit ProcessLocal(std::string name, std::function<T()> make = [] { return T{}; })
        : make_(std::move(make)), value_(make_()) {
        ProcessState::Register(name, [this] { value_ = make_(); });
    }
    ProcessLocal(const ProcessLocal&) = delete;
    ProcessLocal& operator=(const ProcessLocal&) = delete;

    T& Get() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    std::function<T()> make_;
    T value_;
};

}  // namespace engine
