#include "content/UnitBillboard.h"

#include <algorithm>

#include "battle/unit/ERoleState.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr glm::vec4 OWN_TINT{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 ENEMY_TINT{1.f, 0.55f, 0.5f, 1.f};
constexpr const char* OWN_BAR = "Sprites/UI/bar_fill_green";
constexpr const char* ENEMY_BAR = "Sprites/UI/bar_fill_red";

}  // namespace

void UnitBillboard::LateUpdate() {
    if (!looked) {
        looked = true;
        unit = engine::Ref<HeroBase>(GetComponentInParent<HeroBase>(true));
        body = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
        if (engine::Transform* hp = GetTransform().Find("Hp")) {
            bar = engine::Ref<engine::SpriteRenderer>(hp->GetSceneObject()->GetComponent<engine::SpriteRenderer>());
        }
        if (engine::Transform* feet = GetTransform().Find("Shadow")) {
            shadow = engine::Ref<engine::SpriteRenderer>(feet->GetSceneObject()->GetComponent<engine::SpriteRenderer>());
        }
    }
    HeroBase* hero = unit.Get();
    engine::SpriteRenderer* head = body.Get();
    if (hero == nullptr || head == nullptr) return;
    const bool dead = hero->State() == ERoleState::Die;
    head->SetEnabled(!dead);
    head->SetColor(hero->IsEnemy() ? ENEMY_TINT : OWN_TINT);
    if (engine::SpriteRenderer* feet = shadow.Get()) feet->SetEnabled(!dead);
    engine::SpriteRenderer* hp = bar.Get();
    if (hp == nullptr) return;
    const float maxHp = hero->MaxHP();
    const float fraction = maxHp > 0.f ? std::clamp(hero->HP() / maxHp, 0.f, 1.f) : 0.f;
    hp->SetEnabled(!dead && fraction > 0.f);
    hp->SetSprite(hero->IsEnemy() ? ENEMY_BAR : OWN_BAR);
    hp->SetSize(glm::vec2(size * fraction, BAR_HEIGHT));
}
