/*
 * Lets a developer put a chosen hero on one board slot or empty that slot. The context names the
 * slot and its side; Show fills the widgets from the hero table and the quality names, and the
 * confirm and remove handlers act on the context and then close. The own side also goes through
 * the account's hero store, while an enemy gets a record made on the spot. The option list and the
 * id list share their row numbers, which is how a selected row becomes a hero id.
 */
#include "content/devtools/TestBattleDialog.h"

#include <charconv>

#include "battle/manager/BattleManager.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/AscensionRules.h"
#include "data/DatabaseHelper.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "data/tables/Hero.h"
#include "foundation/game/GameEnums.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"

namespace {

// Replaces the first {0} and then the first {1}; both are 3 characters long. "{0} slot {1}" with
// "Own" and "8" becomes "Own slot 8". A missing placeholder leaves the text as it is.
std::string Fill(std::string text, const std::string& a, const std::string& b) {
    if (std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
    if (std::size_t at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
    return text;
}

// Clears a slot's units, out of the conductor's lists first.
void ClearSlot(HeroPlaceholder& slot) {
    // The order counts: the list removal works from the slot, so it has to run while the slot
    // still has its units.
    slot.RemoveHeroesFromBattleHeroList();
    slot.RemoveBattleHeroEntity();
}

}  // namespace

TestBattleDialog* TestBattleDialog::ShowDialog(int index, BattleHeroCamp battleHeroCamp) {
    auto context = std::make_shared<TestBattleDialogContext>(index, battleHeroCamp);
    // The cast yields null if the dialog that comes back is of another type.
    return dynamic_cast<TestBattleDialog*>(DialogUtil::ShowDialogWithContext<TestBattleDialogContext>(NAME, context, true));
}

void TestBattleDialog::Show() {
    Dialog<>::Show();
    // Opened without a context, the dialog falls back to own slot 8, so the code below can read it
    // freely.
    if (!dialogContext) dialogContext = std::make_shared<TestBattleDialogContext>(8, BattleHeroCamp::Self);
    const bool enemy = dialogContext->battleHeroCamp != BattleHeroCamp::Self;
    if (engine::Text* label = heroPosition.Get()) {
        label->SetText(Fill(LocalizedText::Text("test_battle_position"),
                            LocalizedText::Text(enemy ? "test_battle_enemy" : "test_battle_self"),
                            std::to_string(dialogContext->index)));
    }
    // Both lists are rebuilt on each Show and skip the same null heroes, so row n of one always
    // matches row n of the other.
    heroOptions.clear();
    heroIds.clear();
    for (const std::shared_ptr<Hero>& hero : DatabaseHelper::Instance().GetAllHeroes()) {
        if (!hero) continue;
        heroOptions.push_back(hero->Name);
        heroIds.push_back(hero->Id);
    }
    if (engine::Dropdown* types = heroType.Get()) {
        types->ClearOptions();
        // No hero table (no game database): a line that says so, and confirm places nothing.
        types->AddOptions(heroOptions.empty() ? std::vector<std::string>{LocalizedText::Text("test_battle_no_heroes")}
                                              : heroOptions);
    }
    if (engine::Dropdown* qualities = heroQuality.Get()) {
        qualities->ClearOptions();
        std::vector<std::string> names;
        // The options are the enum names themselves, because OnConfirmClick finds the quality by
        // comparing the caption with these names.
        for (const auto& [name, value] : EnumNames<HeroQuality>::VALUES) names.emplace_back(name);
        qualities->AddOptions(names);
    }
    if (engine::InputField* field = inputField.Get()) field->SetText("1");
}

// Accepts only a whole number from 1 to cap and returns -1 for the rest. With a cap of 100, "12"
// gives 12, while "0", "101", "12a", "+5", a leading space, an empty text and a number too large
// for int all give -1.
int TestBattleDialog::ParseLevel(const std::string& text, int cap) {
    int level = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, level);
    if (text.empty() || error != std::errc() || at != end) return -1;
    return level >= 1 && level <= cap ? level : -1;
}

void TestBattleDialog::OnConfirmClick() {
    if (!dialogContext) return;
    const int index = dialogContext->index;
    const BattleHeroCamp camp = dialogContext->battleHeroCamp;
    const engine::Dropdown* types = heroType.Get();
    const engine::Dropdown* qualities = heroQuality.Get();
    // An empty id list has to stop here: the clamp below would otherwise get an upper bound of -1.
    if (types == nullptr || qualities == nullptr || heroIds.empty()) {
        Close();
        return;
    }
    // Keeps the row inside the list: with 3 heroes, a value of 5 picks row 2 and -1 picks row 0.
    const int heroId = heroIds[static_cast<std::size_t>(std::clamp(types->Value(), 0, static_cast<int>(heroIds.size()) - 1))];
    HeroQuality quality = HeroQuality::Common;
    for (const auto& [name, value] : EnumNames<HeroQuality>::VALUES) {
        // Common stays in place when no name matches the caption.
        if (name == qualities->CaptionTextValue()) quality = value;
    }
    // The cap depends on the quality, so the quality has to be settled before the level is parsed.
    const int cap = AscensionRules::LevelCap(quality, 1);
    const int level = ParseLevel(inputField ? inputField->Text() : std::string(), cap);

    BattleManager* manager = BattleManager::CachedInstance();
    HeroPlaceholder* slot = manager != nullptr ? manager->Slot(camp, index) : nullptr;
    std::shared_ptr<HeroData> record;
    if (camp == BattleHeroCamp::Self) {
        // The player's own record: the units fight with what the store keeps.
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        // An unusable level is stored as 1 on this side, yet level itself stays -1, so no units
        // are created below and the tip still appears.
        record = store.AddHero(heroId, quality, level == -1 ? 1 : level);
        if (record) {
            // The slot's former formation entry goes first, then the new record's id takes its
            // place.
            store.RemoveFightHero(index);
            store.UpdateFightHero(index, record->Id);
        }
        if (slot != nullptr) ClearSlot(*slot);
    } else if (level != -1) {
        // An enemy record lives outside the hero store, so its fields are filled by hand,
        // including the table row in Hero.
        record = std::make_shared<HeroData>();
        record->HeroId = heroId;
        record->Lv = level;
        record->Quality = quality;
        record->Star = 1;
        record->Hero = DatabaseHelper::Instance().GetHeroById(heroId);
        if (slot != nullptr) ClearSlot(*slot);
    }
    // By now the slot has been cleared, so new units do not join old ones. Without a battle or a
    // matching slot only the store change remains.
    if (level != -1 && record && manager != nullptr && slot != nullptr) {
        manager->CreateHeroes(index, record, camp, BattleHeroType::Hero);
    }
    Close();
    // After the close: a tip opened above this dialog would close with it.
    if (level == -1) TipsDialog::ShowDialog(LocalizedText::Text("test_battle_input_error"));
}

void TestBattleDialog::OnRemoveClick() {
    // Empties the slot on the board and, for the own side, drops the formation entry too. The
    // hero's record itself is not deleted here.
    if (dialogContext) {
        BattleManager* manager = BattleManager::CachedInstance();
        if (HeroPlaceholder* slot = manager != nullptr ? manager->Slot(dialogContext->battleHeroCamp, dialogContext->index) : nullptr) {
            ClearSlot(*slot);
        }
        if (dialogContext->battleHeroCamp == BattleHeroCamp::Self) {
            AccountRecord::Instance().GetHeroStore().RemoveFightHero(dialogContext->index);
        }
    }
    Close();
}
