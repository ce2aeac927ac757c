// Charging the player in a shop, and paying them for a video.
#pragma once

#include <functional>
#include <string_view>

#include "core/effects/currency_flight.h"

namespace nine {

// Takes the price and makes the purchase, both in one save, so that nothing can take the one without the
// other. If the player is short it takes nothing, opens the top-up, which says what `what` costs, and gives
// false.
bool ChargeOrOfferTopUp(Currency currency, int price, std::string_view what,
                        const std::function<void()>& deliver);

// Adds them, and says so.
void GiveCoins(int64_t coins);

// Adds what a video is worth in coins, and says so.
void PayVideoCoins(Component* sender);

}  // namespace nine
