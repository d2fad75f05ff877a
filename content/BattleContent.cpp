/*
 * Registers the scene and the effects first, then the roster, whose count above zero is the
 * result.
 */
#include "content/BattleContent.h"

#include "content/BattleContentEffects.h"
#include "content/BattleSceneTemplate.h"
#include "content/HeroTemplates.h"
#include "content/UnitKindTable.h"

bool BattleContent::Register() {
    BattleSceneTemplate::Register();
    BattleContentEffects::Register();
    return HeroTemplates::Register(UnitKindTable::Game()) > 0;
}
