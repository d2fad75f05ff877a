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

// How a held box is opened: claimed once its cool-down is over, with this kind's key, or by paying the
// open-now price shown to the player.
enum class TreasureOpening { Claim, Key, Price };
enum class TreasureOpenResult {
    Opened,        // granted, box removed, all in one commit
    NoBox,         // no box with that id is held (already opened)
    NoServerTime,  // judged only on server time
    NotReady,      // a claim before the cool-down is over, or a box whose timing has not begun
    NoKey,         // no key of this kind in the bag
    TooLittle,     // the balance is below the price
    NoGrant,       // the data file has no grant for the kind
    WriteFailed,   // the database refused a write: nothing changed
};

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
    // The bag item that opens a box of the kind: item 101 for the super box, 102 for the common box
    // (the item table's constant names read the other way round; the ids are what count). 0 otherwise.
    static int KeyItemId(TreasureType type);
    // The open-now price while `secondsLeft` remain: 10 per started 360 s for the super box, 1000 per
    // started 720 s for the common box (0 for any other kind or nothing left).
    static int OpenNowPrice(TreasureType type, int secondsLeft);

    // Opens the held box with that id at the server time now and grants its kind's reward
    // (TreasureGrant, AccountRecord::DistributeRewards). A box whose cool-down is over opens as a claim
    // whatever the way (no key or price is taken then). Key: one key of the kind leaves the bag; Price:
    // `price` (what the player was shown) in the box's currency is paid. Payment, reward and the box's
    // removal are one transaction; on any refusal nothing changes (memory included). After an opening
    // GameEventsCenter::TreasureRefresh is raised.
    TreasureOpenResult OpenBox(int id, TreasureOpening way, int price = 0);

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
