#include "content/BattleContent.h"

#include "battle/anim/AnimHeroAnim.h"
#include "battle/camera/GameCamera.h"
#include "content/BattleContentEffects.h"
#include "content/BattleSceneTemplate.h"
#include "content/HeroTemplates.h"
#include "content/UnitKindTable.h"

bool BattleContent::Register() {
    // A unit's first skill point shakes the battle camera through its animation wrapper.
    AnimHeroAnim::SetCameraShake([](float duration, float strength, bool vibrate) {
        GameCamera::CameraShake(duration, strength, vibrate);
    });
    BattleSceneTemplate::Register();
    BattleContentEffects::Register();
    return HeroTemplates::Register(UnitKindTable::Game()) > 0;
}
