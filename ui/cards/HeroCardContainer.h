#pragma once
// [SECTION] HeroCardContainer
// The light slot of one hero in a card grid; it holds the card while its row is near the view.
#include "engine/core/Component.h"
#include "ui/cards/HeroCardCell.h"
#include "ui/list/ListCellContainer.h"

class HeroCardContainer : public Ostrel::List::ListCellContainer<HeroCardCell> {};
