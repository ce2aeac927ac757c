/*
 * Keeps a debt for each currency and pays it off in pieces as icons land. Owe raises the debt and
 * promises the same sum to GameData; Launch spaces out the icons, and the tweens of each end in
 * Land, which calls Credit. Credit is the one place where the debt falls, so landings and Settle
 * may come in any order without paying twice.
 */
#include "core/effects/currency_flight.h"

#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"

namespace nine {
namespace {

constexpr float kIconScale = 0.8f;
constexpr float kScatterSeconds = 0.3f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kBeatScale = 1.2f;
constexpr float kBeatSeconds = 0.03f;

}  // namespace

void CurrencyFlight::Owe(Currency currency, int64_t amount) {
  if (amount <= 0) return;
  owed[size_t(currency)] += amount;
  GameData::I().Promise(currency, amount);
}

// The volley is taken by value, so the routine still has it after the caller's temporary is gone.
Routine CurrencyFlight::Launch(Volley volley) {
  for (int i = 0; i < volley.icons; ++i) {
    co_await RealSeconds(volley.interval);
    Fly(volley);
  }
}

void CurrencyFlight::Settle() {
  for (const Currency currency : {Currency::Coin, Currency::Diamond})
    Credit(currency, owed[size_t(currency)]);
}

// Tweens rather than a routine, so that the icon finds its way back to the pool from a closed screen.
void CurrencyFlight::Fly(const Volley& volley) {
  const char* key = volley.currency == Currency::Coin ? "CoinPrefab" : "DiamondPrefab";
  const Ref<Node> icon = ContentMgr::GetItemUnder(key, volley.from->Position(), coinHolder);
  // With no icon nothing is lost: its share stays in the debt for a later landing or for Settle.
  if (!icon) return;

  const Vec2 scatter{Random().Range(0.f, 100.f), -Random().Range(100.f, 200.f)};
  icon->SetScale(kIconScale);
  icon->MoveLocalTo(icon->LocalPosition() + scatter, kScatterSeconds).With(Ease::InOutQuad).InRealTime();
  // The delay equals the scatter time, so this move starts as the scatter ends: 0.3 + 0.8 = 1.1
  // seconds in all.
  icon->MoveTo(volley.to->Position(), kFlightSeconds)
      .Delay(kScatterSeconds)
      .With(Ease::InOutQuad)
      .InRealTime()
      .OnComplete(this, [this, icon, volley] { Land(icon, volley); });
}

void CurrencyFlight::Land(Ref<Node> icon, const Volley& volley) {
  Shot(volley.currency == Currency::Coin ? "CollectCoin" : "CollectDiamond");
  ContentMgr::Despaw(icon);
  // A beat still running is dropped and the scale put back first, or quick landings would start
  // from a swollen counter.
  volley.to->KillTweens();
  volley.to->SetScale(1);
  volley.to->ScaleTo(kBeatScale, kBeatSeconds).Linear().Loop(Tween::Repeat::Yoyo, 2).InRealTime();
  Credit(volley.currency, volley.worth);
  landed.Emit(volley.currency);
}

void CurrencyFlight::Credit(Currency currency, int64_t atMost) {
  int64_t& debt = owed[size_t(currency)];
  // With 25 owed and icons worth 10, landings pay 10, 10 and 5. After a Settle the debt is 0 and a
  // landing pays nothing.
  const int64_t amount = std::min(debt, atMost);
  if (amount <= 0) return;

  debt -= amount;
  GameData::I().Deliver(currency, amount);
  PostEvent(this, EventID::UpdateData);
}

}  // namespace nine
