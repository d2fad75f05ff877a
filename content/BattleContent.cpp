#include "content/BattleContent.h"

#include "content/BattleSceneTemplate.h"
#include "content/HeroTemplates.h"
#include "content/UnitKindTable.h"

bool BattleContent::Register() {
    BattleSceneTemplate::Register();
    return HeroTemplates::Register(UnitKindTable::Game()) > 0;
}
