#include "content/ui/UiContent.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "foundation/ostrel/StartupHook.h"
#include "ui/anim/CoinCollectionAnim.h"

namespace {

// An icon of a currency flight: the root carries the flight, its child the sprite (invisible until the
// flight fades it in) and the animator that spins or shines it.
void BuildIcon(engine::SceneObject& root, const char* sprite) {
    auto* flight = root.AddComponent<CoinCollectionAnim>();
    engine::SceneObject* icon = engine::SceneObject::Create("Sprite", &root);
    auto* renderer = icon->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSize({0.9f, 0.9f});
    renderer->SetColor({1.f, 1.f, 1.f, 0.f});
    renderer->SetSortingLayerName("UI");
    icon->AddComponent<engine::Animator>();
    flight->_coinSprite = renderer;
}

}  // namespace

void UiContent::Register() {
    engine::TemplateRegistry::Register(CoinCollectionAnim::COIN_TEMPLATE,
                                       [](engine::SceneObject& root) { BuildIcon(root, "Sprites/SharedSprites/Coins"); });
    engine::TemplateRegistry::Register(CoinCollectionAnim::GEM_TEMPLATE,
                                       [](engine::SceneObject& root) { BuildIcon(root, "Sprites/SharedSprites/Gems"); });
    // The start-up bootstrap, kept for the whole run: the event system that turns the pointers into UI
    // events on every scene.
    engine::TemplateRegistry::Register(Ostrel::StartupHook::BOOTSTRAP_PATH,
                                       [](engine::SceneObject& root) { root.AddComponent<engine::EventSystem>(); });
}
