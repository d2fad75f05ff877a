/*
 * Copies the unit's side and death state onto the sprites that stand for it, once a frame in the
 * late update.
 */
#include "content/UnitBillboard.h"

#include "battle/unit/ERoleState.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr glm::vec4 OWN_TINT{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 ENEMY_TINT{1.f, 0.55f, 0.5f, 1.f};

}  // namespace

void UnitBillboard::LateUpdate() {
    // Looked up once, on the first frame, whether found or not: the parent unit and the Shadow
    // child must be in place by then.
    if (!looked) {
        looked = true;
        unit = engine::Ref<HeroBase>(GetComponentInParent<HeroBase>(true));
        body = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
        if (engine::Transform* feet = GetTransform().Find("Shadow")) {
            shadow = engine::Ref<engine::SpriteRenderer>(feet->GetSceneObject()->GetComponent<engine::SpriteRenderer>());
        }
    }
    HeroBase* hero = unit.Get();
    engine::SpriteRenderer* head = body.Get();
    if (hero == nullptr || head == nullptr) return;
    const bool dead = hero->State() == ERoleState::Die;
    // Set both ways each frame, so a unit that leaves the Die state shows again.
    head->SetEnabled(!dead);
    head->SetColor(hero->IsEnemy() ? ENEMY_TINT : OWN_TINT);
    if (engine::SpriteRenderer* feet = shadow.Get()) feet->SetEnabled(!dead);
}
