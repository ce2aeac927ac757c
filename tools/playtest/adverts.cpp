/*
 * Steps the game until the advert is over or its card may be closed, then taps the card's close
 * button and checks that the card went away. Watching differs from skipping only in waiting for
 * the countdown to reach zero.
 */
#include "playtest/adverts.h"

#include "engine/ui/survey.h"
#include "playtest/driver.h"
#include "services/ad_break.h"
#include "services/house_ads.h"

namespace nine::playtest {
namespace {

constexpr float kLongestAdvert = 30;

void GetPast(Driver& driver, bool watch) {
  const auto overOrClosable = [watch] { return !IsAdBreak() || AdvertCloseButton(watch); };
  if (!driver.StepUntil(overOrClosable, kLongestAdvert)) throw Failure("the advert cannot be closed");
  // The wait also ends when the break is over by itself, and then there is no button to tap.
  if (!IsAdBreak()) return;

  driver.TapAt(*AdvertCloseButton(watch));
  if (PerRun<HouseAds>().Card()) throw Failure("the advert's close button did nothing");
  driver.Frame();
}

}  // namespace

void WatchAdvert(Driver& driver) { GetPast(driver, true); }

void SkipAdvert(Driver& driver) { GetPast(driver, false); }

// A card covers every other widget, so whatever is in reach is its own.
std::optional<Vec2> AdvertCloseButton(bool afterWatching) {
  const std::optional<AdCard>& card = PerRun<HouseAds>().Card();
  // When skipping, seconds may still be left.
  if (!card || !card->CanClose() || (afterWatching && card->SecondsLeft() > 0)) return std::nullopt;
  const std::vector<TapTarget> targets = TapTargets();
  return targets.empty() ? std::nullopt : std::optional(targets.back().pixel);
}

}  // namespace nine::playtest
