#pragma once
// [SECTION] TreasureManager
// The one-row treasure-box record. Its list of held boxes is stored as JSON text in the column
// TreasureList (an array of box objects), encoded before every write and decoded when the record is
// loaded. Text that does not decode is logged and read as no boxes, so a bad row never stops the game;
// that text is kept aside in the column TreasureListAside (never overwritten) for a later repair.
//
// Box times are server Unix seconds (TimeUtil::GetServerTimestamp); the operations that depend on the
// time refuse to act while no server time is known.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/records/SingleTableEntity.h"
#include "foundation/game/GameEnums.h"

enum class TreasureType : int { Super = 1, Common = 2 };
enum class TreasureState : int { NONE = -1, UNLOCK = 0, LOCKING = 1, LOCKED = 2 };

struct TreasureRewardModel {
    int id = 0;
    int TreasureType = 0;  // a ::TreasureType value
    ::CurrencyType CurrencyType = ::CurrencyType::Coins;
    int ColdDownCost = 0;
    int ColdDownTime = 0;     // seconds
    int UnlockBeginTime = 0;  // server Unix seconds; 0 = not begun
    TreasureState RewardState = TreasureState::UNLOCK;

    bool operator==(const TreasureRewardModel&) const = default;
};
void to_json(nlohmann::json& j, const TreasureRewardModel& model);
void from_json(const nlohmann::json& j, TreasureRewardModel& model);

class TreasureManager : public SingleTableEntity<TreasureManager> {
public:
    std::vector<TreasureRewardModel> TreasureList;  // boxes held, in order
    // Plain fields, not columns: they start at 0 on every run.
    int commonBoxAdRewardCount = 0;
    int superBoxAdRewardCount = 0;

    // The first box of the kind, or nullptr; valid until the list changes.
    const TreasureRewardModel* GetFirstTreasure(TreasureType type) const;
    int GetTreasureCount(TreasureType type) const;
    // The box with that id, or nullptr; valid until the list changes.
    const TreasureRewardModel* FindTreasure(int id) const;

    // Seconds left of the box's cool-down at server time `now`, within 0..ColdDownTime (the whole
    // cool-down while it has not begun, 0 once LOCKED).
    static int RemainingSeconds(const TreasureRewardModel& box, int now);
    // Whether the box can be claimed at server time `now`: LOCKED, or LOCKING with its cool-down over.
    static bool IsClaimable(const TreasureRewardModel& box, int now);

    // A time card on the held box with box's id: its start moves back by redColdTime seconds (no
    // further than a finished cool-down) and one time card (item StoreItemKeys::TimeCard) leaves the
    // bag, in one transaction. Only a LOCKING box still counting down at server time takes a card.
    // False (nothing changed) otherwise, or when no card is held or the write is refused.
    bool ReduceTime(const TreasureRewardModel& box, int redColdTime);
    // Resets the rewarded-video counts of both kinds (not stored).
    void TryResetAdsCache();
    // Removes the box with that id and writes the list. Callers that pay for the box open a
    // Transaction around the payment and this call. False (list as before) when no such box is held
    // or the write is refused.
    bool RemoveTreasure(int id);
    // The stored text of a box list that could not be read, or empty.
    const std::string& UnreadableListText() const { return treasureListAside; }

    static const TableDescriptor<TreasureManager>& Describe();

protected:
    void OnInit() override;
    void BeforeWrite() override;

private:
    std::string treasureListText = "[]";  // the stored form of TreasureList
    std::string treasureListAside;        // box lists that did not decode, one a line
};
