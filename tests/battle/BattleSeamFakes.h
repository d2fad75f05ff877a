#pragma once
// Test implementations of the battle layer's seams: each answers through a function or an object the
// test gives. Install them with engine::Services::Install<I>(...); the process reset removes them.

#include <functional>
#include <utility>

#include "battle/services/BattleSeams.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace battletest {

// The scene root is the given object while it lives.
class SceneRootOf : public ISceneRootSource {
public:
    explicit SceneRootOf(engine::Ref<engine::SceneObject> root) : root_(root) {}
    engine::Transform* CurrentRoot() override {
        engine::SceneObject* object = root_.Get();
        return object != nullptr ? &object->GetTransform() : nullptr;
    }

private:
    engine::Ref<engine::SceneObject> root_;
};

class AimingQueryFn : public IAimingQuery {
public:
    explicit AimingQueryFn(std::function<bool()> fn) : fn_(std::move(fn)) {}
    bool IsAiming() override { return fn_(); }

private:
    std::function<bool()> fn_;
};

class FailureGuideFn : public IFailureGuideRecorder {
public:
    explicit FailureGuideFn(std::function<void()> fn) : fn_(std::move(fn)) {}
    void RecordWin() override { fn_(); }

private:
    std::function<void()> fn_;
};

class HudFn : public IBattleHud {
public:
    explicit HudFn(std::function<void(HeroBase&, const DamageResult&)> fn) : fn_(std::move(fn)) {}
    void ReduceHp(HeroBase& unit, const DamageResult& result) override { fn_(unit, result); }

private:
    std::function<void(HeroBase&, const DamageResult&)> fn_;
};

class CameraShakeFn : public ICameraShake {
public:
    explicit CameraShakeFn(std::function<void(float, float, bool)> fn) : fn_(std::move(fn)) {}
    void Shake(float duration, float strength, bool vibrate) override { fn_(duration, strength, vibrate); }

private:
    std::function<void(float, float, bool)> fn_;
};

}  // namespace battletest
