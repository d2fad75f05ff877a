#pragma once
// [SECTION] Developer buff panel
// A development aid, built only with the CMake option IDLEHERO_DEV_PANELS (off by default and in
// scripts/run): while a panel exists, keys hand out buffs to the player's units of the running battle
// and the panel shows the stats of the unit whose buff started or ended last.
//   1  every own unit: HasteBuff(100, LimitTime, 4.5 s)
//   2  the first own unit: BoundCritBuff(3, 3 hits)
//   3  the first own unit: RecoveryHpBuff(999, LimitTime, 20 s)
//   4  the first own unit: DamageUpBuff(20, LimitTime, 20 s) on a DamageUpEntity it is given
//   5  the first own unit: DamageReduceBuff(-50, LimitTime, 7.5 s) on a DamageReduceEntity
//   C  clears the text
// Without the option this header declares nothing.

#ifdef IDLEHERO_DEV_PANELS

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/singleton/BremForDebug.h"

class BattleHero;

class BuffTestPanel : public BremForDebug {
public:
    engine::Ref<engine::Text> buffContext;
    std::vector<std::string> consoleContext;

    static BuffTestPanel* Instance();  // the panel of the running scene, or null

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Keeps the two latest summaries: the oldest goes when more than one is held.
    void RefreshContext(const BattleHero& battleHero);
    // What the keyboard asks this frame, as the key handlers do it (tests call it with a key).
    void HandleKey(int key);
};

#endif  // IDLEHERO_DEV_PANELS
