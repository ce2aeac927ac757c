// The two things that the player is paid in and pays with.
#pragma once

namespace nine {

enum class Currency { Coin, Diamond };

}  // namespace nine
