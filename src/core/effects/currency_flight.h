// Coins and diamonds that fly from a screen to its counters, and are credited as they land:
//
//   flight->Owe(Currency::Coin, 100);
//   co_await flight->Launch({.icons = 10, .worth = 10, .from = pile, .to = counter});
//
// The debt is what counts, and it is saved at once; the icons only choose when the counter shows it. Whatever
// has not landed, or never took off, is credited when the screen closes or the scene changes.
#pragma once

#include <array>
#include <cstdint>

#include "core/data/currency.h"
#include "engine/scene/component.h"

namespace nine {

// Put it on the screen's top node, so that it stays awake for as long as the screen is open.
class CurrencyFlight final : public Component {
 public:
  struct Volley {
    Currency currency = Currency::Coin;
    int icons = 1;
    int64_t worth = 1;  // Of each icon. None pays more than is still owed.
    Ref<Node> from;
    Ref<Node> to;           // It beats at each landing.
    float interval = 0.2f;  // Real seconds before each icon.
  };

  void Describe(Fields& fields) override { fields.Required("coinHolder", coinHolder); }

  // Call it the moment the player has earned the amount, however much later the icons are to fly.
  void Owe(Currency currency, int64_t amount);
  // Ends as the last icon takes off; each is in the air for 1.1 real seconds.
  Routine Launch(Volley volley);
  // Credits all that is owed now. Icons in the air land empty.
  void Settle();

  // An icon has landed, and been credited.
  Signal<Currency> landed;

 private:
  void OnDisable() override { Settle(); }

  void Fly(const Volley& volley);
  void Land(Ref<Node> icon, const Volley& volley);
  void Credit(Currency currency, int64_t atMost);

  Ref<Node> coinHolder;  // The icons' parent, over everything else on the screen.
  std::array<int64_t, 2> owed{};
};

}  // namespace nine
