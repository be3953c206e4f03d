/*
 * Holds a model's prices in two currencies, with their flags.
 */
#pragma once

#include <string>

struct ModelPriceDetailsVO {
    float FirstCurrencyPrice = 0.0f;
    float SecondCurrencyPrice = 0.0f;
    bool IsUnitPrice = false;
    bool IsPromotional = false;
    std::string Description;
};
