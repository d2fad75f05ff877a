#pragma once
// [SECTION] TreasureManager
// The one-row treasure-box record. Its list of held boxes is stored as JSON text in the column
// TreasureList (an array of box objects), encoded before every write and decoded when the record is
// loaded. Text that does not decode is logged and read as no boxes, so a bad row never stops the game.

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

    static const TableDescriptor<TreasureManager>& Describe();

protected:
    void OnInit() override;
    void BeforeWrite() override;

private:
    std::string treasureListText = "[]";  // the stored form of TreasureList
};
