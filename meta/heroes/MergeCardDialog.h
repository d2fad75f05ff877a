#pragma once
// [SECTION] MergeCardDialog
// Ascension: the player picks a hero from the list, adds two more copies (same hero, same star) into
// the three material slots and presses merge. The copy with the highest level stays and gains a star
// (HeroOperation::MergeHeroes: one transaction, refused before anything is consumed at the star cap),
// the other two go and the coins of their levels come back; the result dialog shows the gains, and
// when it goes the slots are cleared and the list reloaded.
//
// The list is sorted so that groups of three or more copies come first; a card's badge shows when its
// group can ascend (not at its star cap). The picked hero and the slot entries are process-wide while
// a merge dialog exists: reset when it shows, cleared when it is destroyed. A second open while one
// shows does nothing. The template "Dialogs/MergeCardDialog" sets the fields; the cards are the shared
// card grid's (`heroCardList`, its cells MergeCardCell).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class HeroCardCell;
class HeroCardList;
class MergeCardCell;
class MergeCardItem;
struct HeroData;

class MergeCardDialogContext : public DialogContext {
public:
    std::function<void()> closeAction;  // may be empty
};

class MergeCardDialog : public Dialog<MergeCardDialogContext> {
public:
    static constexpr const char* NAME = "MergeCardDialog";
    static constexpr int SLOTS = 3;
    using HeroList = std::vector<std::shared_ptr<HeroData>>;

    // [SECTION] Template fields
    std::array<engine::Ref<MergeCardItem>, SLOTS> materialList;
    engine::Ref<engine::Button> mergeButton;
    engine::Ref<HeroCardList> heroCardList;  // its cells are MergeCardCell

    // [SECTION] State
    static std::shared_ptr<HeroData>& currentSelectCard();
    static std::array<std::shared_ptr<HeroData>, SLOTS>& currentSelectList();
    int needCount = 0;
    std::map<std::string, HeroList> mergeDic;  // ascendable groups by "heroId_star"
    HeroList models;                           // the list's heroes, sorted

    // Null while a merge dialog shows.
    static MergeCardDialog* ShowDialog(std::function<void()> closeAction);

    using Dialog<>::Show;
    using Dialog<>::ShowAppearance;
    using Dialog<>::Close;
    void Show() override;
    void ShowAppearance() override { isAnimationTranslate = false; }  // no opening animation
    void Close(Action onComplete, bool isCloseAnim) override;
    void OnDestroy() override;

    void LoadData();
    static HeroList SortDataList(const HeroList& data);
    void OnElementInitCallback(HeroCardCell& cell, const HeroData& heroData);
    // The card showing a hero; null while its row has no card (far from the view). This frame only.
    MergeCardCell* CellOf(const std::shared_ptr<HeroData>& hero) const;
    void OnItemClick(const std::shared_ptr<HeroData>& data);
    void SetMaterialList(const std::shared_ptr<HeroData>& data);
    void ClearMaterial();
    void CheckAscendBtn();
    void OnMergeClick();
    void DoMerge(const HeroList& selectedCards);
    static bool IsAdded(int id);
    static int GetNeedCount(const HeroData&) { return SLOTS; }
    void CheckMergeable(const HeroList& heroData);
    static std::string GroupKey(const HeroData& heroData);

private:
    void ReloadCells();
    bool closed_ = false;
};
