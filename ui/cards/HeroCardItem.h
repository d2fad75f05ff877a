#pragma once
// [SECTION] HeroCardItem
// A card of an owned hero: "Lv.{0}" with the level, coloured by the record's quality; the board mark
// (configureFlag) and the lock hidden.
#include "ui/cards/HeroCardCell.h"

class HeroCardItem : public engine::Cloneable<HeroCardItem, HeroCardCell> {
public:
    engine::Ref<engine::Image> configureFlag, Locked;

    void SetData(const Model& dataSource) override;
};
