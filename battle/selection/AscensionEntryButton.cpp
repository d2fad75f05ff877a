/*
 * Answers whether the account's collection holds anything to ascend, by passing its non-null
 * records to AscensionRules and testing the result for emptiness.
 */
#include "battle/selection/AscensionEntryButton.h"

#include <vector>

#include "battle/unit/AscensionRules.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"

bool AscensionEntryButton::IsContainsAscendable() {
    const HeroStore& store = AccountRecord::Instance().GetHeroStore();
    if (store.collectedHeroes.empty()) return false;
    std::vector<HeroData*> heroes;
    // The pointers are borrowed; the store keeps ownership.
    for (const auto& record : store.collectedHeroes) {
        if (record) heroes.push_back(record.get());
    }
    return !AscensionRules::GetAscendableHeroes(heroes).empty();
}
