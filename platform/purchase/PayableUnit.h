#pragma once
// [SECTION] Purchasable product
// What the shop sells, as the value handed to PaymentController and carried whole in the payloads of
// PAYMENT_SUCCEED and PAYMENT_FAILED (MultiValue<PayableUnit, std::string>).

#include <string>

enum class PayableType : int { Gems = 0, Coins = 1 };

struct PayableUnit {
    std::string Sku;         // product id sent to the host and matched in its callbacks
    float Price = 0.f;       // shown in the shop and reported to analytics
    int Coins = 0;           // amount of currency granted
    ::PayableType PayableType = ::PayableType::Gems;
    int FreeChangeNum = 0;
    int FreeRotateNum = 0;
    int Off = 0;             // always 0
    bool IsShowMark = false;
    std::string MarkText;

    static PayableUnit Create(std::string sku, float price, int coins, ::PayableType type, bool isShowMark,
                              std::string markText, int freeChangeNum, int freeRotateNum);

    static constexpr const char* NO_ADS_SKU = "no_ads";
    bool IsNoAdUnit() const { return Sku == NO_ADS_SKU; }
    // Equal product ids (case-sensitive).
    static bool Equals(const PayableUnit& unitA, const PayableUnit& unitB) { return unitA.Sku == unitB.Sku; }
    // The platform's product id equals the shop's.
    static std::string GetSkyByPlatform(const std::string& s) { return s; }
    static std::string GetSkuByPlatform(const std::string& sku) { return sku; }
};
