/*
 * Builds a PayableUnit from its parts, moving the two strings in.
 */
#include "platform/purchase/PayableUnit.h"

#include <utility>

PayableUnit PayableUnit::Create(std::string sku, float price, int coins, ::PayableType type, bool isShowMark,
                                std::string markText, int freeChangeNum, int freeRotateNum) {
    PayableUnit unit;
    unit.Sku = std::move(sku);
    unit.Price = price;
    unit.Coins = coins;
    unit.PayableType = type;
    unit.IsShowMark = isShowMark;
    unit.MarkText = std::move(markText);
    unit.FreeChangeNum = freeChangeNum;
    unit.FreeRotateNum = freeRotateNum;
    // Not a parameter: each unit made here starts with 0, and a caller wanting another value sets
    // it afterwards.
    unit.Off = 0;
    return unit;
}
