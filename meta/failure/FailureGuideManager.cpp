/*
 * Chooses the advice shown after a lost battle and remembers whether a loss in the first chapter
 * still waits for a win. The short GetGuideModels reads the account's progress, calls the long one
 * and replaces text keys with localised text. The long one filters the fixed table and either
 * returns the chapter 1 list or draws at random. IsGuideEnable links the two halves: the chapter 1
 * branch sets it and RecordGuideStatus clears it.
 */
#include "meta/failure/FailureGuideManager.h"

#include <algorithm>
#include <numeric>

#include "data/records/AccountRecord.h"
#include "data/settings/CPlayerPrefs.h"
#include "battle/guide/GuideKeys.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "foundation/util/CollectionHelper.h"
#include "ui/lang/LocalizedText.h"

FailureGuideManager& FailureGuideManager::Instance() {
    static engine::ProcessLocal<FailureGuideManager> instance("FailureGuideManager.Instance");
    return instance.Get();
}

FailureGuideManager::FailureGuideManager()
    : configModels{
          {TextKey(FailureGuideType::UpgradeHeroes), FailureGuideType::UpgradeHeroes, 1, 1},
          {TextKey(FailureGuideType::AdjustFormation), FailureGuideType::AdjustFormation, 1, 1},
          {TextKey(FailureGuideType::AcquireHeroes), FailureGuideType::AcquireHeroes, 2, 1},
      } {}

std::string FailureGuideManager::TextKey(FailureGuideType type) {
    switch (type) {
        case FailureGuideType::UpgradeHeroes: return "fail_guide_upgrade_heroes";
        case FailureGuideType::AdjustFormation: return "fail_guide_adjust_formation";
        case FailureGuideType::AcquireHeroes: return "fail_guide_acquire_heroes";
    }
    // Reached for a value outside the enum's listed cases, which gets an empty key.
    return "";
}

std::vector<FailureGuideModel> FailureGuideManager::GetGuideModels(int num) {
    const AccountRecord& account = AccountRecord::Instance();
    std::vector<FailureGuideModel> models =
        GetGuideModels(num, account.CurrentChapter, account.CurrentLevelByChapter, engine::Random::Meta());
    // The models are copies, so configModels keeps its keys and each call localises afresh in the
    // current language.
    for (FailureGuideModel& model : models) model.detailText = LocalizedText::Text(model.detailText);
    return models;
}

std::vector<FailureGuideModel> FailureGuideManager::GetGuideModels(int num, int chapter, int levelByChapter,
                                                                   engine::RandomGenerator& rng) {
    std::vector<FailureGuideModel> list;
    for (const FailureGuideModel& model : configModels) {
        // Both limits are checked on their own: the level within the chapter must reach levelLimit
        // in later chapters too.
        if (chapter >= model.chapterLimit && levelByChapter >= model.levelLimit) list.push_back(model);
    }
    num = std::min(num, static_cast<int>(configModels.size()));

    // This branch returns the filtered list whole and in table order, without using num or the
    // generator.
    if (chapter <= 1) {
        const auto isUpgrade = [](const FailureGuideModel& m) { return m.type == FailureGuideType::UpgradeHeroes; };
        if (std::none_of(list.begin(), list.end(), isUpgrade)) {
            // The result is dereferenced directly, so configModels must keep an UpgradeHeroes
            // entry.
            const FailureGuideModel& upgrade = *std::find_if(configModels.begin(), configModels.end(), isUpgrade);
            if (list.empty()) {
                list.push_back(upgrade);
            } else {
                // Replacing the last entry keeps the list at its length.
                list.back() = upgrade;
            }
        }
        IsGuideEnable = true;
        return list;
    }

    // Distinct entries by position: never more than the list holds.
    std::vector<int> indices(list.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<FailureGuideModel> picked;
    // Positions are drawn instead of models. With three entries and num 2, two of the positions 0,
    // 1 and 2 come back and are mapped to their entries.
    for (int index : CollectionHelper::GetRandomItems(indices, std::min(num, static_cast<int>(list.size())), rng)) {
        picked.push_back(list[static_cast<std::size_t>(index)]);
    }
    return picked;
}

void FailureGuideManager::RecordGuideStatus() {
    if (!IsGuideEnable) return;
    // Cleared before storing, so further wins return at the top and write nothing until another
    // chapter 1 loss sets it again.
    IsGuideEnable = false;
    CPlayerPrefs::SetBool(GuideKeys::FailGuide, true);
    CPlayerPrefs::Save();
}
