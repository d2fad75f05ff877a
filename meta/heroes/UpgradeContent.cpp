/*
 * Compares two stat sheets and turns each gain into a floating row of text. ShowGains is the
 * entry: it makes sure the pool has a template, pops a popup and hands it to Setup, which fills
 * the rows before the animation starts, because PlayAnimation fades only the rows already in
 * contentCells. When the sequence completes, RecycleAll returns rows and popup to their pools, so
 * contentCells describes a single showing.
 */
#include "meta/heroes/UpgradeContent.h"

#include <sstream>

#include "battle/unit/BattleHero.h"
#include "engine/resources/SettingsAssets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/ObjectsAssetLoader.h"
#include "foundation/ostrel/SimpleObjectPool.h"
#include "meta/heroes/UpgradeContentCell.h"
#include "ui/lang/LanguageManager.h"

namespace {

// A float in its shortest general form: 12 -> "12", 2.5 -> "2.5".
std::string General(float value) {
    std::ostringstream out;
    // Default stream formatting keeps six significant digits, so 1234567 would come out as
    // "1.23457e+06".
    out << value;
    return out.str();
}

std::string Fill(const std::string& key, float value) {
    std::string text = LanguageManager::Instance().Get(key);
    const std::size_t at = text.find("{0}");
    // Only the first placeholder is replaced, 3 being the length of "{0}"; a text without one is
    // returned unchanged.
    if (at != std::string::npos) text.replace(at, 3, General(value));
    return text;
}

}  // namespace

std::vector<std::string> UpgradeContent::GainTexts(const BattleHero& source, const BattleHero& current) {
    std::vector<std::string> rows;
    // The comparison is strict, so an equal or lower stat gives no row; attack 100 to 112 gives
    // one row with 12.
    if (current.Def > source.Def) rows.push_back(Fill("upgrade_gain_defence", current.Def - source.Def));
    if (current.Atk > source.Atk) rows.push_back(Fill("upgrade_gain_attack", current.Atk - source.Atk));
    if (current.MaxHp > source.MaxHp) rows.push_back(Fill("upgrade_gain_health", current.MaxHp - source.MaxHp));
    return rows;
}

UpgradeContent* UpgradeContent::ShowGains(const BattleHero& source, const BattleHero& current) {
    // The pool templates are registered when their asset first loads.
    if (!Ostrel::SimpleObjectPool<UpgradeContent>::HasObjectPrefab() &&
        engine::SettingsAssets::Has(ObjectsAssetLoader::AssetPath())) {
        ObjectsAssetLoader::Instance();
    }
    // Asked again because the load above may not have registered a template.
    if (!Ostrel::SimpleObjectPool<UpgradeContent>::HasObjectPrefab()) return nullptr;
    UpgradeContent* content = Ostrel::SimpleObjectPool<UpgradeContent>::PopObject();
    if (content != nullptr) content->Setup(source, current);
    return content;
}

void UpgradeContent::Setup(const BattleHero& source, const BattleHero& current) {
    SetContext(source, current);
    PlayAnimation();
}

void UpgradeContent::SetContext(const BattleHero& source, const BattleHero& current) {
    contentCells.clear();
    for (const std::string& text : GainTexts(source, current)) {
        if (UpgradeContentCell* cell = GetCell()) cell->SetContext(text);
    }
}

UpgradeContentCell* UpgradeContent::GetCell() {
    engine::Transform* parent = rectTransform ? static_cast<engine::Transform*>(rectTransform.Get()) : &GetTransform();
    UpgradeContentCell* cell = Ostrel::SimpleObjectPool<UpgradeContentCell>::PopObject(parent);
    // Recorded here so that PlayAnimation can fade the row and RecycleAll can return it.
    if (cell != nullptr) contentCells.emplace_back(cell);
    return cell;
}

void UpgradeContent::PlayAnimation() {
    engine::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) return;
    // A reused popup still stands where its last rise ended, so y goes back to the start while x
    // is kept.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, START_Y});
    sequence_.Kill();
    const engine::Ref<engine::RectTransform> moved(rect);
    sequence_ = engine::Tweens::NewSequence();
    sequence_.AppendInterval(PAUSE_SECONDS);
    sequence_.Append(engine::Tweens::Virtual(START_Y, END_Y, RISE_SECONDS, [moved](float y) {
        if (moved) moved->SetAnchoredPosition({moved->AnchoredPosition().x, y});
    }));
    // Joined to the rise, the fades start after the 0.3 s pause and end with it, 1.6 s in.
    for (const auto& cell : contentCells) {
        if (cell) sequence_.Join(cell->DoFade(RISE_SECONDS));
    }
    const engine::Ref<UpgradeContent> self(this);
    sequence_.OnComplete([self] {
        if (self) self->RecycleAll();
    });
}

void UpgradeContent::RecycleAll() {
    for (const auto& cell : contentCells) {
        if (cell) Ostrel::SimpleObjectPool<UpgradeContentCell>::PushObject(cell.Get());
    }
    // The rows now belong to their pool, so the popup must not keep references to them.
    contentCells.clear();
    Ostrel::SimpleObjectPool<UpgradeContent>::PushObject(this);
}
