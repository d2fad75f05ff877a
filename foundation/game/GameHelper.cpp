/*
 * Turns item ids, hero qualities and pointer positions into values a view can use. A sprite lookup
 * has two stages: the catalog service resolves the id to a store type and name, then the type
 * selects either the shared sprite loader or the hero sprite service. Pointer picking casts a ray
 * through the camera and filters the hits with the same layer test that callers can use by
 * themselves. The functions keep no state between calls.
 */
#include "foundation/game/GameHelper.h"

#include <glm/geometric.hpp>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/game/SharedAssetLoader.h"


std::string GameHelper::GetTextByQuality(const std::string& text, HeroQuality quality, bool isLock) {
    const char* tag = "<color=#FFFFFF>";
    if (isLock) {
        tag = "<color=#939393>";
    } else {
        switch (quality) {
            case HeroQuality::Rare: tag = "<color=#2EDDFF>"; break;
            case HeroQuality::Elite: tag = "<color=#C681FF>"; break;
            case HeroQuality::Legend: tag = "<color=#FF9519>"; break;
            case HeroQuality::Mythic: tag = "<color=#FFC730>"; break;
            // Common, and any number outside the enumeration, keeps the white tag set at the top.
            default: break;
        }
    }
    return std::string(tag) + text + "</color>";
}

CurrencyType GameHelper::GetCurrencyTypeById(int id) {
    if (id == StoreItemKeys::Coins) return CurrencyType::Coins;
    if (id == StoreItemKeys::Gems) return CurrencyType::Gems;
    if (id == StoreItemKeys::HeroExp) return CurrencyType::HeroExp;
    if (id == StoreItemKeys::Exp) return CurrencyType::Exp;
    return CurrencyType::None;
}

std::shared_ptr<const SharedSprite> GameHelper::GetItemSprite(int itemId) {
    IGameItemCatalog& catalog = engine::Services::Get<IGameItemCatalog>();
    const std::optional<GameItemInfo> item = catalog.GetStoreItem(itemId);
    if (!item) return nullptr;
    switch (item->storeType) {
        // A Currency row whose id is outside 1 to 4 maps to None, so the loader is then asked for
        // a sprite named "None".
        case StoreType::Currency: return SharedAssetLoader::GetCurrencyIcon(GetCurrencyTypeById(item->id));
        case StoreType::Misc: return SharedAssetLoader::GetSpecifiedSprite(item->name);
        case StoreType::Heroes:
            // The sprite source is asked only about heroes that the catalog knows.
            if (!catalog.HasHero(item->id)) return nullptr;
            return engine::Services::Get<IHeroSpriteSource>().GetHeroCardHeadById(item->id);
        default: return nullptr;
    }
}

bool GameHelper::InLegalRange(const glm::vec3& a, const glm::vec3& b, float range) { return glm::distance(a, b) <= range; }

bool GameHelper::IsBoardHit(const engine::SceneObject& hitObject) {
    const int plane = engine::LayerMask::NameToLayer("Plane");
    // A negative index stands for no layer of that name; without the first test an object carrying
    // the same negative number would count as the board.
    return plane >= 0 && hitObject.Layer() == plane;
}

bool GameHelper::TryGetMouseRayPosition(const engine::Camera* camera, glm::vec3& position) {
    // Written before the camera check, so the caller's variable holds zero on the early return and
    // not a point from an earlier call.
    position = glm::vec3(0.f);
    if (camera == nullptr) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
        // The null test must come first, since the layer test dereferences the collider.
        if (hit.collider == nullptr || !IsBoardHit(*hit.collider->GetSceneObject())) continue;
        position = hit.point;
        break;
    }
    return position != glm::vec3(0.f);
}
