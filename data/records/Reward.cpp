/*
 * Turns the three pairs of id and amount texts into one list of RewardContext entries. ParsePair
 * handles one pair: SplitNumbers cuts both texts into numbers, which are then matched by position.
 * The first malformed list stops the parse, and its message travels up through the error argument,
 * either to the caller or to the log through RewardsOrNothing.
 */
#include "data/records/Reward.h"

#include <charconv>

#include "engine/core/Log.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Cuts at every comma; each piece is a decimal integer with optional blanks around it and a sign.
bool SplitNumbers(const std::string& text, const char* what, std::vector<int>& out, std::string& error) {
    out.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        // Blanks are trimmed by moving a and b, so the error message can quote the bare piece. "5,
        // 7" gives 5 and 7; "5," ends in an empty piece and fails.
        std::size_t a = start, b = end;
        while (a < b && IsBlank(text[a])) ++a;
        while (b > a && IsBlank(text[b - 1])) --b;
        const char* first = text.data() + a;
        const char* last = text.data() + b;
        // std::from_chars accepts a minus sign but no plus, so a plus is stepped over by hand.
        if (first != last && *first == '+') ++first;
        int value = 0;
        auto [ptr, ec] = std::from_chars(first, last, value);
        // Catches an empty piece, a number that does not fit an int, and trailing characters: for
        // "12x" the parse stops at x, so ptr is not last.
        if (first == last || ec != std::errc() || ptr != last) {
            error = std::string("the ") + what + " list \"" + text + "\" holds \"" + text.substr(a, b - a) +
                    "\", which is not a whole number";
            return false;
        }
        out.push_back(value);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

bool Reward::ParsePair(const std::string& ids, const std::string& amounts, StoreType kind,
                       std::vector<RewardContext>& out, std::string& error) {
    if (ids.empty()) return true;
    std::vector<int> idList, amountList;
    if (!SplitNumbers(ids, "id", idList, error)) return false;
    if (amounts.empty()) {
        error = "the ids \"" + ids + "\" have no amounts";
        return false;
    }
    if (!SplitNumbers(amounts, "amount", amountList, error)) return false;
    // Surplus amounts are tolerated: ids "7,8" with amounts "5,6,9" ignore the 9, though it still
    // had to be a number.
    if (amountList.size() < idList.size()) {
        error = "the ids \"" + ids + "\" have only " + std::to_string(amountList.size()) + " amounts (\"" + amounts + "\")";
        return false;
    }
    for (std::size_t i = 0; i < idList.size(); ++i) {
        if (amountList[i] <= 0) continue;
        const StoreType type = kind == StoreType::Misc && StoreItemKeys::IsCurrency(idList[i]) ? StoreType::Currency : kind;
        out.emplace_back(idList[i], amountList[i], type);
    }
    return true;
}

std::vector<RewardContext> RewardsOrNothing(std::optional<std::vector<RewardContext>> parsed, const std::string& error) {
    if (!parsed) {
        LOG_ERROR("malformed reward, nothing granted from it: ", error);
        return {};
    }
    return std::move(*parsed);
}

std::optional<std::vector<RewardContext>> Reward::TryParseRewardContexts(std::string& error) const {
    std::vector<RewardContext> out;
    if (!ParsePair(ItemId, ItemQuantity, StoreType::Misc, out, error) ||
        !ParsePair(Equipment, EquipmentQuantity, StoreType::Equipment, out, error) ||
        !ParsePair(Hero, HeroQuantity, StoreType::Heroes, out, error)) {
        return std::nullopt;
    }
    return out;
}

std::vector<RewardContext> Reward::ParseRewardContexts() const {
    std::string error;
    // The error string is passed by reference and read only inside RewardsOrNothing, so the parse
    // has filled it by then.
    return RewardsOrNothing(TryParseRewardContexts(error), error);
}
