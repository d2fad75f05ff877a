// Frame cost of the tween manager with 1,000 running tweens, and the cost of making them.

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr float FRAME = 1.f / 60.f;

// 1,000 float tweens on plain values, looping forever so that every frame moves all of them.
void BM_Step_FloatTweens(benchmark::State& state) {
    TweenManager::Main().Clear();
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(n), 0.f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f + 0.001f * static_cast<float>(i))
            .SetEase(Ease::OutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        TweenManager::Main().Step(FRAME, FRAME);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
    TweenManager::Main().Clear();
}
BENCHMARK(BM_Step_FloatTweens)->Arg(1000);

// 1,000 transforms moving: each step checks its target is alive and writes the local position.
void BM_Step_TransformMoves(benchmark::State& state) {
    Engine::Reset();
    TweenManager::Main().Clear();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Transform& t = SceneObject::Create("mover")->GetTransform();
        TransformTweens::LocalMove(t, glm::vec3(static_cast<float>(i), 1.f, 2.f), 1.f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) TweenManager::Main().Step(FRAME, FRAME);
    state.SetItemsProcessed(state.iterations() * n);
    TweenManager::Main().Clear();
    Engine::Reset();
}
BENCHMARK(BM_Step_TransformMoves)->Arg(1000);

// 250 looping sequences of four transform tweens each (1,000 tweens), like button pulses.
void BM_Step_Sequences(benchmark::State& state) {
    Engine::Reset();
    TweenManager::Main().Clear();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n / 4; ++i) {
        Transform& t = SceneObject::Create("pulse")->GetTransform();
        Tweens::NewSequence()
            .Append(TransformTweens::Scale(t, 1.1f, 0.105f))
            .Append(TransformTweens::Scale(t, 0.925f, 0.105f))
            .Append(TransformTweens::Scale(t, 1.05f, 0.14f))
            .Join(TransformTweens::LocalMoveX(t, 0.f, 0.28f))
            .AppendInterval(0.526f)
            .SetLoops(-1);
    }
    for (auto _ : state) TweenManager::Main().Step(FRAME, FRAME);
    state.SetItemsProcessed(state.iterations() * n);
    TweenManager::Main().Clear();
    Engine::Reset();
}
BENCHMARK(BM_Step_Sequences)->Arg(1000);

// Making 1,000 tweens and freeing them (a burst of effects starting in one frame).
void BM_Create_Tweens(benchmark::State& state) {
    TweenManager::Main().Clear();
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(n), 0.f);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            float* v = &values[static_cast<size_t>(i)];
            Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f).SetDelay(0.1f);
        }
        TweenManager::Main().KillAll();
    }
    state.SetItemsProcessed(state.iterations() * n);
    TweenManager::Main().Clear();
}
BENCHMARK(BM_Create_Tweens)->Arg(1000);

}  // namespace
