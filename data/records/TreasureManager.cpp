/*
 * Keeps the player's treasure boxes, runs their countdowns and opens them. The boxes live in
 * TreasureList and are stored as JSON text in a single row: OnInit decodes the text after loading,
 * and BeforeWrite encodes the list again on each Update(). A box in state UNLOCK has not begun,
 * LOCKING is counting down, and LOCKED is finished and can be claimed. Operations that spend
 * something change memory and database together inside a transaction, and put the remembered
 * values back when a write is refused.
 */
#include "data/records/TreasureManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/db/Transaction.h"
#include "data/records/AccountRecord.h"
#include "data/records/BagStore.h"
#include "data/records/TreasureGrant.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "foundation/events/GameEventsCenter.h"
#include "foundation/util/TimeUtil.h"

void to_json(nlohmann::json& j, const TreasureRewardModel& m) {
    j = nlohmann::json{{"id", m.id},
                       {"TreasureType", m.TreasureType},
                       {"CurrencyType", static_cast<int>(m.CurrencyType)},
                       {"ColdDownCost", m.ColdDownCost},
                       {"ColdDownTime", m.ColdDownTime},
                       {"UnlockBeginTime", m.UnlockBeginTime},
                       {"RewardState", static_cast<int>(m.RewardState)}};
}

// A missing member reads as 0, while one of the wrong type throws, which OnInit catches for the
// whole list. Enum numbers are cast unchecked, so later code has to cope with values that have no
// name.
void from_json(const nlohmann::json& j, TreasureRewardModel& m) {
    m.id = j.value("id", 0);
    m.TreasureType = j.value("TreasureType", 0);
    m.CurrencyType = static_cast<CurrencyType>(j.value("CurrencyType", 0));
    m.ColdDownCost = j.value("ColdDownCost", 0);
    m.ColdDownTime = j.value("ColdDownTime", 0);
    m.UnlockBeginTime = j.value("UnlockBeginTime", 0);
    m.RewardState = static_cast<TreasureState>(j.value("RewardState", 0));
}

void TreasureManager::OnInit() {
    TreasureList.clear();
    if (treasureListText.empty()) return;
    try {
        TreasureList = nlohmann::json::parse(treasureListText).get<std::vector<TreasureRewardModel>>();
    } catch (const nlohmann::json::exception& e) {
        LOG_ERROR("the treasure boxes of the save could not be read (", e.what(),
                  "); starting without boxes, the stored text is kept aside");
        TreasureList.clear();
        // Kept aside before anything can overwrite the list (one row: one statement).
        if (!treasureListAside.empty()) treasureListAside += "\n";
        treasureListAside += treasureListText;
        treasureListText = "[]";
        // Update() writes the emptied list and the aside text in the same row, so the old text is
        // not lost between two writes.
        if (!Update()) LOG_ERROR("the unreadable treasure boxes could not be set aside now; they stay in memory and go with the next write");

    }
}

// treasureListText is stale between writes. Code that changes the boxes edits TreasureList and
// then calls Update().
void TreasureManager::BeforeWrite() {
    nlohmann::json list = TreasureList;
    treasureListText = list.dump();
}

// The pointer refers into TreasureList, so it must not be kept across a call that adds, removes or
// restores boxes.
const TreasureRewardModel* TreasureManager::FindTreasure(int id) const {
    for (const TreasureRewardModel& box : TreasureList) {
        if (box.id == id) return &box;
    }
    return nullptr;
}

// The seconds left, between 0 and the cool-down. With a cool-down of 3600 begun at 10000, now =
// 12000 gives 1600. A clock that reads earlier than the start gives 3600, not more. The sum is
// done in 64 bits so that a late start plus a long cool-down cannot overflow.
int TreasureManager::RemainingSeconds(const TreasureRewardModel& box, int now) {
    const int64_t length = std::max(box.ColdDownTime, 0);
    if (box.RewardState == TreasureState::LOCKED) return 0;
    if (box.UnlockBeginTime <= 0) return static_cast<int>(length);
    const int64_t left = static_cast<int64_t>(box.UnlockBeginTime) + length - now;
    return static_cast<int>(std::clamp<int64_t>(left, 0, length));
}

bool TreasureManager::IsClaimable(const TreasureRewardModel& box, int now) {
    if (box.RewardState == TreasureState::LOCKED) return true;
    // The start time is tested separately because a box with a cool-down of 0 has 0 seconds left
    // even before it has begun.
    return box.RewardState == TreasureState::LOCKING && box.UnlockBeginTime > 0 && now > 0 && RemainingSeconds(box, now) == 0;
}

bool TreasureManager::ReduceTime(const TreasureRewardModel& box, int redColdTime) {
    // The box is looked up by id because the argument may be a copy; only the held entry is
    // changed.
    auto held = std::find_if(TreasureList.begin(), TreasureList.end(), [&](const TreasureRewardModel& b) { return b.id == box.id; });
    if (held == TreasureList.end() || redColdTime <= 0) return false;
    const int now = TimeUtil::GetServerTimestamp();
    if (now <= 0) {
        LOG_WARN("time card not used: no server time");
        return false;
    }
    // No card is spent on a box that has not begun or has already run out.
    if (held->RewardState != TreasureState::LOCKING || held->UnlockBeginTime <= 0 || RemainingSeconds(*held, now) == 0) return false;
    BagStore& bag = AccountRecord::Instance().GetBagStore();
    const auto cards = bag.GetBagItem(StoreItemKeys::TimeCard);
    if (!cards || cards->Count < 1) return false;
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (!db || !db->IsOpen()) return false;

    const int startBefore = held->UnlockBeginTime;
    // The card moves the start back, but no further than the point where the time left is 0. With
    // a cool-down of 3600 begun at 10000 and now = 12000, a card of 600 sets the start to 9400 and
    // leaves 1000 seconds; a card of 1800 would give 8200, so the start stops at 8400 and 0
    // seconds are left.
    const int64_t earliest = static_cast<int64_t>(now) - std::max(held->ColdDownTime, 0);
    held->UnlockBeginTime = static_cast<int>(std::max<int64_t>(static_cast<int64_t>(startBefore) - redColdTime, earliest));
    Transaction tx(*db);
    // The chain stops at the first refusal, so the card and the shorter time are committed
    // together or not at all.
    const bool ok = tx.Active() && bag.ReduceItem(StoreItemKeys::TimeCard, 1) && Update() && tx.Commit();
    if (!ok) {
        if (tx.Active()) tx.Rollback();
        // The rollback covers the database only; the start time in memory is put back by hand.
        held->UnlockBeginTime = startBefore;
        LOG_ERROR("time card not used: the database refused a write (", db->LastError(), ")");
        return false;
    }
    return true;
}

int TreasureManager::KeyItemId(TreasureType type) {
    switch (type) {
        case TreasureType::Super: return 101;   // StoreItemKeys::CommonBoxKey by name
        case TreasureType::Common: return 102;  // StoreItemKeys::SuperBoxKey by name
    }
    // The type is cast from a stored number and may match no case; OpenBox answers NoKey for key
    // id 0.
    return 0;
}

// Each begun block of time is charged in full. With 1000 seconds left, Super counts 3 blocks of
// 360 seconds and costs 30, while Common counts 2 blocks of 720 seconds and costs 2000.
int TreasureManager::OpenNowPrice(TreasureType type, int secondsLeft) {
    if (secondsLeft <= 0) return 0;
    switch (type) {
        case TreasureType::Super: return static_cast<int>(10.0 * std::ceil(secondsLeft / 360.0));
        case TreasureType::Common: return static_cast<int>(1000.0 * std::ceil(secondsLeft / 720.0));
    }
    return 0;
}

namespace {

// The account's currencies, to put back when an opening is refused after the rewards were counted.
struct Balances {
    int coins, gems, heroExp, accountExp;
    static Balances Of(const AccountRecord& a) { return {a.Coins, a.Gems, a.HeroExp, a.AccountExp}; }
    void RestoreTo(AccountRecord& a) const {
        a.Coins = coins;
        a.Gems = gems;
        a.HeroExp = heroExp;
        a.AccountExp = accountExp;
    }
};

// Takes the price from the balance in memory only, so the caller must write the account
// afterwards. A balance that is too small is left untouched, and a currency without a case here
// can pay only a price of 0.
bool Pay(AccountRecord& account, CurrencyType currency, int price) {
    int* balance = nullptr;
    switch (currency) {
        case CurrencyType::Coins: balance = &account.Coins; break;
        case CurrencyType::Gems: balance = &account.Gems; break;
        case CurrencyType::HeroExp: balance = &account.HeroExp; break;
        default: return price == 0;
    }
    if (*balance < price) return false;
    *balance -= price;
    return true;
}

}  // namespace

TreasureOpenResult TreasureManager::OpenBox(int id, TreasureOpening way, int price) {
    const int now = TimeUtil::GetServerTimestamp();
    if (now <= 0) return TreasureOpenResult::NoServerTime;
    auto held = std::find_if(TreasureList.begin(), TreasureList.end(), [&](const TreasureRewardModel& b) { return b.id == id; });
    if (held == TreasureList.end()) return TreasureOpenResult::NoBox;
    const TreasureRewardModel box = *held;
    const TreasureType type = static_cast<TreasureType>(box.TreasureType);
    const bool claimable = IsClaimable(box, now);
    // A key or a price only cuts short a countdown that is running; a box that has not begun is
    // refused whichever way is asked for.
    if (!claimable && (way == TreasureOpening::Claim || box.RewardState != TreasureState::LOCKING || box.UnlockBeginTime <= 0))
        return TreasureOpenResult::NotReady;
    // A finished box is opened as a claim even when the caller asked for a key or a price, so
    // nothing is spent on it.
    const TreasureOpening paidBy = claimable ? TreasureOpening::Claim : way;
    AccountRecord& account = AccountRecord::Instance();
    BagStore& bag = account.GetBagStore();
    const int keyId = KeyItemId(type);
    if (paidBy == TreasureOpening::Key) {
        const auto keys = bag.GetBagItem(keyId);
        if (keyId == 0 || !keys || keys->Count < 1) return TreasureOpenResult::NoKey;
    }
    if (paidBy == TreasureOpening::Price && (price < 0 || account.GetCurrencyBalance(box.CurrencyType) < price))
        return TreasureOpenResult::TooLittle;
    // The grant is looked up and parsed before anything is spent, so a missing or malformed row
    // costs the player nothing and the box stays.
    const std::optional<TreasureGrant> grant = TreasureGrant::For(type);
    if (!grant) return TreasureOpenResult::NoGrant;
    std::string error;
    const std::optional<std::vector<RewardContext>> rewards = grant->TryParseRewardContexts(error);
    if (!rewards) {
        LOG_ERROR("treasure box not opened: ", error);
        return TreasureOpenResult::NoGrant;
    }
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (!db || !db->IsOpen()) return TreasureOpenResult::WriteFailed;

    // Both copies must be taken before the first change, since they are what a refused write is
    // undone from.
    const Balances before = Balances::Of(account);
    const std::vector<TreasureRewardModel> listBefore = TreasureList;
    bool ok = false;
    {
        Transaction tx(*db);
        ok = tx.Active();
        // Payment, rewards and the removal of the box share one transaction, and each step runs
        // only when those before it succeeded.
        if (ok && paidBy == TreasureOpening::Key) ok = bag.ReduceItem(keyId, 1);
        if (ok && paidBy == TreasureOpening::Price && price > 0)
            ok = Pay(account, box.CurrencyType, price) && account.Update();
        ok = ok && account.DistributeRewards(*rewards);
        if (ok) {
            // The box must leave the list before Update(), which encodes the list as it stands.
            // The iterator held is invalid from here on.
            TreasureList.erase(held);
            ok = Update();
        }
        ok = ok && tx.Commit();
        if (!ok && tx.Active()) tx.Rollback();
    }
    if (!ok) {
        // Without this, the next successful Update() would store a list that lacks the unopened
        // box.
        before.RestoreTo(account);
        TreasureList = listBefore;
        LOG_ERROR("treasure box ", id, " not opened: the database refused a write (", db->LastError(), ")");
        return TreasureOpenResult::WriteFailed;
    }
    // Listeners are told only after the commit, so they do not react to an opening that is then
    // undone.
    if (paidBy == TreasureOpening::Price && price > 0)
        EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::UPDATE_CURRENCY);
    GameEventsCenter::TreasureRefresh.Invoke();
    return TreasureOpenResult::Opened;
}

// Changes memory only: Describe() has no column for these counters.
void TreasureManager::TryResetAdsCache() {
    commonBoxAdRewardCount = 0;
    superBoxAdRewardCount = 0;
}

bool TreasureManager::RemoveTreasure(int id) {
    auto held = std::find_if(TreasureList.begin(), TreasureList.end(), [&](const TreasureRewardModel& b) { return b.id == id; });
    if (held == TreasureList.end()) return false;
    const std::vector<TreasureRewardModel> before = TreasureList;
    TreasureList.erase(held);
    if (!Update()) {
        // A refused write puts the box back, so the list in memory still matches the stored row.
        TreasureList = before;
        return false;
    }
    return true;
}

// The first match in list order. The pointer has the same short life as the one from FindTreasure.
const TreasureRewardModel* TreasureManager::GetFirstTreasure(TreasureType type) const {
    for (const TreasureRewardModel& box : TreasureList) {
        if (box.TreasureType == static_cast<int>(type)) return &box;
    }
    return nullptr;
}

int TreasureManager::GetTreasureCount(TreasureType type) const {
    int count = 0;
    for (const TreasureRewardModel& box : TreasureList) count += box.TreasureType == static_cast<int>(type) ? 1 : 0;
    return count;
}

const TableDescriptor<TreasureManager>& TreasureManager::Describe() {
    static const TableDescriptor<TreasureManager> table = TableDescriptor<TreasureManager>("TreasureManager")
                                                              .Key("Id", &TreasureManager::Id, KeyKind::Assigned)
                                                              .Column("TreasureList", &TreasureManager::treasureListText)
                                                              .Column("TreasureListAside", &TreasureManager::treasureListAside);
    return table;
}
