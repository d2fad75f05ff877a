#pragma once
// Shared helpers for the scene-graph tests: a spy component that records its hooks into a journal,
// and a fixture that starts and ends every test with an empty engine.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Spy : public engine::Cloneable<Spy> {
public:
    Spy(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (recordLate) Record("LateUpdate");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }

    const std::string& Label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

    std::function<void()> onUpdate;
    std::function<void(const std::string& hook)> onHook;  // after each recorded hook
    bool recordLate = false;

private:
    void Record(const char* hook) {
        journal_->push_back(label_ + "." + hook);
        if (onHook) onHook(hook);
    }

    Journal* journal_;
    std::string label_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    // Takes what was recorded so far and empties the journal.
    Journal Take() {
        Journal out;
        out.swap(journal);
        return out;
    }

    Journal journal;
};

}  // namespace enginetest
