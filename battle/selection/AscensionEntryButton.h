#pragma once
// [SECTION] Ascension entry
// The formation HUD's animated entry to the ascension (card merge) screen.

#include "battle/entries/QuickEntry.h"

class AscensionEntryButton : public QuickEntry {
public:
    // True when some group of at least three copies (same hero, same star) of the collection can ascend.
    static bool IsContainsAscendable();
};
