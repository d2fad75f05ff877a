#pragma once
// [SECTION] IllustrationItem
// A card of the illustrations grid: every hero of the hero table. Owned (any record with that hero id):
// the lock hidden and the hero's name coloured by the hero row's quality. Not owned: the lock shown and
// the name "Locked".
#include <memory>

#include "data/tables/Hero.h"
#include "ui/cards/HeroCardCell.h"

class IllustrationItem : public engine::Cloneable<IllustrationItem, HeroCardCell> {
public:
    engine::Ref<engine::Image> Locked;
    engine::Ref<engine::Text> heroName;
    std::shared_ptr<Hero> hero;  // the hero row shown

    void SetData(const Model& dataSource) override;
};
