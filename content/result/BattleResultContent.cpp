#include "content/result/BattleResultContent.h"

#include "content/result/GameEndDialogTemplate.h"

void BattleResultContent::Register() { GameEndDialogTemplate::Register(); }
