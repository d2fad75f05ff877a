/*
 * Flies coin or gem icons from one place to another and tells the caller as they arrive. Show
 * creates a spawner whose sequence releases one icon after another through SpawnOne, and PlayAnim
 * then moves each icon on its own. The icons and the spawner share one Flight, and landing,
 * failing to spawn and being destroyed early all end in its Arrive, so the caller's onComplete
 * does not depend on every icon landing. PlayAnim2 is a separate path that reports through its own
 * callback and RecycleEvent.
 */
#include "ui/anim/CoinCollectionAnim.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/tabs/TabBarController.h"

namespace {

// One flight's count of arrivals, shared by its icons and its spawner.
struct Flight {
    int count = 0;
    int arrived = 0;
    std::shared_ptr<CoinCallBack> callback;

    // Of three arrivals the first calls onBegin and onAny, the second onAny, the third onComplete
    // and onAny. With a count of 1, a single call runs all three, in the order begin, complete,
    // any. Calls beyond the count do nothing.
    void Arrive() {
        if (arrived >= count) return;
        ++arrived;
        if (!callback) return;
        if (arrived == 1 && callback->onBegin) callback->onBegin();
        if (arrived == count && callback->onComplete) callback->onComplete();
        if (callback->onAny) callback->onAny(0);
    }
};

// Spawns the icons of one flight over time; lives in the current scene and dies with it. Icons it did
// not spawn by then count as arrived.
class CoinSpawner : public engine::Component {
public:
    std::shared_ptr<Flight> flight;
    int spawned = 0;
    engine::Sequence sequence;
    void OnDestroy() override {
        // The sequence stops first, so it cannot spawn an icon that is being counted here. With 4
        // of 10 spawned, the loop reports the other 6; the 4 in the air report themselves.
        sequence.Kill();
        for (int i = spawned; i < (flight ? flight->count : 0); ++i) flight->Arrive();
        spawned = flight ? flight->count : 0;
    }
};

// Gives a value whose size lies between lo and hi, with either sign equally likely. For 0.2 and
// 1.2 the result stays out of the middle, so the icons spread to both sides.
float Signed(engine::RandomGenerator& random, float lo, float hi) {
    const float value = random.RangeF(lo, hi);
    return random.Value() < 0.5f ? -value : value;
}

}  // namespace

void CoinCollectionAnim::Show(bool isCoin, int totalCount, glm::vec3 from, glm::vec3 to,
                              std::shared_ptr<CoinCallBack> coinCallBack) {
    // The number of icons, not the amount earned: a small total still shows minCount icons and a
    // large one stops at maxCount. std::clamp requires minCount not to be above maxCount.
    const int n = std::clamp(totalCount, minCount, maxCount);
    auto flight = std::make_shared<Flight>();
    flight->count = n;
    flight->callback = std::move(coinCallBack);

    engine::SceneObject* spawnerObject = engine::SceneObject::Create("CoinFlight");
    auto* spawner = spawnerObject->AddComponent<CoinSpawner>();
    spawner->flight = flight;
    engine::RandomGenerator& random = engine::Random::Presentation();
    // The callbacks hold a Ref because the spawner can die with its scene before they run.
    engine::Ref<CoinSpawner> spawnerRef(spawner);
    engine::Sequence s = engine::Tweens::NewSequence();
    for (int i = 0; i < n; ++i) {
        const glm::vec3 start{from.x + random.RangeF(-1.f, 1.f), from.y + random.RangeF(-0.25f, 0.25f), 0.f};
        s.AppendCallback([spawnerRef, flight, isCoin, start, to, i, n] {
            CoinSpawner* owner = spawnerRef.Get();
            if (owner == nullptr) return;
            // Recorded before the spawn: from here on this icon answers for its own arrival, and
            // OnDestroy must not count it again.
            owner->spawned = i + 1;
            CoinCollectionAnim* icon = SpawnOne(isCoin, start, to, CoinIndex(i, n), [flight] { flight->Arrive(); });
            // Null comes back only from the paths that never reached PlayAnim, so the arrival has
            // not been reported yet.
            if (icon == nullptr) flight->Arrive();  // cannot fly: counts as arrived
        });
        // Icon i starts at i * 0.1 seconds. Ten icons leave between 0 and 0.9, and the spawner
        // goes at 1.0.
        s.AppendInterval(0.1f);
    }
    // By now spawned equals the count, so destroying the spawner adds no arrivals. Icons still
    // flying keep the Flight alive through their callbacks.
    s.AppendCallback([spawnerRef] {
        if (CoinSpawner* owner = spawnerRef.Get()) engine::SceneObject::Destroy(owner->GetSceneObject());
    });
    s.SetTarget(spawnerObject);
    spawner->sequence = s;
}

void CoinCollectionAnim::ShowToCounter(bool isCoin, int totalCount, glm::vec3 from,
                                       std::shared_ptr<CoinCallBack> coinCallBack) {
    const std::optional<glm::vec3> to =
        isCoin ? TabBarController::CoinTargetPosition() : TabBarController::GemTargetPosition();
    // Without a counter on screen nothing flies, but the callbacks still run, at once and in the
    // order of a flight of one, so a caller waiting for onComplete goes on.
    if (!to) {
        if (coinCallBack) {
            if (coinCallBack->onBegin) coinCallBack->onBegin();
            if (coinCallBack->onComplete) coinCallBack->onComplete();
            if (coinCallBack->onAny) coinCallBack->onAny(0);
        }
        return;
    }
    Show(isCoin, totalCount, from, *to, std::move(coinCallBack));
}

CoinCollectionAnim* CoinCollectionAnim::SpawnOne(bool isCoin, glm::vec3 from, glm::vec3 to, int coinIndex,
                                                 std::function<void()> onArrival) {
    const engine::TemplateRef<CoinCollectionAnim> icons(isCoin ? COIN_TEMPLATE : GEM_TEMPLATE);
    if (!icons.Exists()) {
        LOG_ERROR("CoinCollectionAnim: no icon template \"", icons.Path(), "\"");
        return nullptr;
    }
    CoinCollectionAnim* icon = icons.Instantiate();  // null (logged) for a root without the flight
    if (icon == nullptr) return nullptr;
    engine::SceneObject* root = icon->GetSceneObject();
    if (engine::SpriteRenderer* sprite = icon->_coinSprite.Get()) sprite->SetSortingLayerName("UI");
    root->GetTransform().SetPosition(from);
    icon->PlayAnim(from, to, coinIndex, 0.f, std::move(onArrival), true);
    return icon;
}

void CoinCollectionAnim::Arrive() {
    // Taken out and cleared before the call, so it runs at most once, even when the callback
    // destroys this icon and OnDestroy comes back here. A moved-from std::function has no
    // specified content, hence the explicit null.
    std::function<void()> arrival = std::move(arrival_);
    arrival_ = nullptr;
    if (arrival) arrival();
}

void CoinCollectionAnim::PlayAnim(glm::vec3 from, glm::vec3 to, int i, float, std::function<void()> coinCallBack, bool) {
    arrival_ = std::move(coinCallBack);
    engine::SpriteRenderer* sprite = _coinSprite.Get();
    if (sprite == nullptr) {
        LOG_ERROR("CoinCollectionAnim: \"", GetSceneObject()->Name(), "\" has no icon sprite");
        // Reports the arrival here because SpawnOne still returns the icon, so the spawner does
        // not count it as failed.
        Arrive();
        engine::SceneObject::Destroy(GetSceneObject());
        return;
    }
    engine::SceneObject* spriteObject = sprite->GetSceneObject();
    engine::Transform& t = spriteObject->GetTransform();
    engine::Animator* animator = spriteObject->GetComponent<engine::Animator>();
    if (animator != nullptr) animator->SetSpeed(4.f);

    engine::RandomGenerator& random = engine::Random::Presentation();
    const float r1 = random.RangeF(-0.1f, 0.1f);
    const float r2 = random.RangeF(-0.1f, 0.1f);
    const float sx = Signed(random, 0.2f, 1.2f);
    const float sy = Signed(random, 0.1f, 0.5f);
    t.SetPosition({from.x + r1, from.y + 1.f + r2, 100.f});
    t.SetLocalScale(glm::vec3(0.f));

    // A higher index waits longer. For i = 4, `at` is 0.34 and `half` 0.17: the icon grows from
    // 0.17, drifts from 0.47 to 0.97, heads for the target at 1.14 and lands at 1.64.
    const float at = float(i) * 0.085f;
    const float half = at / 2.f;
    engine::Ref<engine::SpriteRenderer> spriteRef(sprite);
    engine::Ref<engine::Animator> animatorRef(animator);
    engine::Ref<CoinCollectionAnim> self(this);
    // An earlier run must stop first, or two sequences would move the same sprite.
    sequence_.Kill();
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Insert(half, engine::TransformTweens::Scale(t, 0.45f, 0.5f));
    s.Insert(half, engine::Tweens::Fade([spriteRef] { return spriteRef ? spriteRef->Color() : glm::vec4(1.f); },
                                        [spriteRef](glm::vec4 c) {
                                            if (spriteRef) spriteRef->SetColor(c);
                                        },
                                        1.f, 0.7f)
                       .SetTarget(sprite));
    if (animator != nullptr) {
        // Brings the animator from four times its speed back to normal within one second.
        s.Insert(at, engine::Tweens::To<float>([animatorRef] { return animatorRef ? animatorRef->Speed() : 1.f; },
                                               [animatorRef](float v) {
                                                   if (animatorRef) animatorRef->SetSpeed(v);
                                               },
                                               1.f, 1.f)
                         .SetTarget(animator));
    }
    // The drift ends at half + 0.8, no later than the move starts at at + 0.8, so the two never
    // pull at the position together. Keep that when changing a duration.
    s.Insert(half + 0.3f, engine::TransformTweens::LocalMove(t, {sx, sy, 0.f}, 0.5f).SetRelative().SetEase(engine::Ease::Linear));
    s.Insert(at + 0.8f, engine::TransformTweens::Move(t, to, 0.5f));
    // Matches the end of the move, 0.8 + 0.5. Arrive comes before Destroy, so the callback is
    // already used up when OnDestroy runs.
    s.InsertCallback(at + 1.3f, [self] {
        if (CoinCollectionAnim* icon = self.Get()) {
            icon->Arrive();
            engine::SceneObject::Destroy(icon->GetSceneObject());
        }
    });
    s.SetTarget(GetSceneObject());
    sequence_ = s;
}

void CoinCollectionAnim::PlayAnim2(glm::vec2 from, glm::vec2 to, int, std::function<void()> onComplete) {
    engine::SpriteRenderer* sprite = _coinSprite.Get();
    engine::SceneObject* object = GetSceneObject();
    engine::RandomGenerator& random = engine::Random::Presentation();
    const glm::vec3 end{from.x + random.RangeF(-1.f, 1.f), from.y + random.RangeF(-1.f, 1.f), 0.f};
    object->SetActive(false);
    engine::Ref<engine::SceneObject> objectRef(object);
    // The time grows with the distance, so near and far targets are approached at the same average
    // speed: 17 units take 17 / 8.5 * 0.42 = 0.84 seconds.
    const float d = glm::distance(from, to) / 8.5f * 0.42f;
    engine::Sequence s = engine::Tweens::NewSequence();
    s.AppendCallback([objectRef] {
        if (objectRef) objectRef->SetActive(true);
    });
    // Runs from the start together with the fade and the scaling below. Those take 0.33 seconds,
    // so the hop of 0.5 decides when the path begins.
    s.Join(engine::TransformTweens::Jump(object->GetTransform(), end, 0.5f, 1, 1.f).SetEase(engine::Ease::Linear));
    if (sprite != nullptr) {
        engine::Transform& st = sprite->GetTransform();
        st.SetLocalScale(glm::vec3(0.f));
        engine::Ref<engine::SpriteRenderer> spriteRef(sprite);
        s.Join(engine::Tweens::Fade([spriteRef] { return spriteRef ? spriteRef->Color() : glm::vec4(1.f); },
                                    [spriteRef](glm::vec4 c) {
                                        if (spriteRef) spriteRef->SetColor(c);
                                    },
                                    1.f, 0.33f)
                   .SetTarget(sprite));
        s.Join(engine::TransformTweens::Scale(st, 100.f, 0.33f));
    }
    // Starts from `end`, where the hop came down, and goes straight to the target.
    s.Append(engine::TransformTweens::Path(object->GetTransform(), {end, glm::vec3(to, 0.f)}, d, engine::PathType::Linear, 10)
                 .SetEase(engine::Ease::OutSine));
    s.Join(engine::TransformTweens::Scale(object->GetTransform(), 1.f, d));
    s.AppendInterval(0.1f);
    engine::Ref<CoinCollectionAnim> self(this);
    s.OnComplete([self, onComplete = std::move(onComplete)] {
        // The callback may destroy the icon, so `self` is looked up only afterwards.
        if (onComplete) onComplete();
        if (CoinCollectionAnim* icon = self.Get()) {
            if (icon->RecycleEvent) icon->RecycleEvent();
            engine::SceneObject::Destroy(icon->GetSceneObject());
        }
    });
    s.SetTarget(object);
    sequence_ = s;
}

void CoinCollectionAnim::OnDestroy() {
    // Stops the tweens before reporting, so none of them acts on a dying icon. After a normal
    // landing the callback is gone and Arrive does nothing.
    sequence_.Kill();
    Arrive();  // destroyed before it landed: counts as arrived
}
