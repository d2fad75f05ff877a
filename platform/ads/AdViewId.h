#pragma once
// Rewarded placements, by the number the host knows them by.

enum class AdViewId : int { TripleCoins = 1 };

// Every value, in the enumeration's order.
inline constexpr AdViewId ALL_AD_VIEW_IDS[] = {AdViewId::TripleCoins};
