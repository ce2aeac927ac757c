// Gets past full-screen adverts as a player does, by their close button.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace nine::playtest {

class Driver;

// Each deals with the advert that is showing or loading, and returns once the game has been told the outcome.
// With no advert they do nothing.
void WatchAdvert(Driver& driver);
// Closes it as soon as it allows, which for a rewarded one earns nothing.
void SkipAdvert(Driver& driver);

// Where to tap to close the card that is showing, if it may be closed by now.
std::optional<Vec2> AdvertCloseButton(bool afterWatching);

}  // namespace nine::playtest
