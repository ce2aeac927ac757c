// Zombie at its busiest: a squad of six that circles the fountain, firing at a horde. Nobody falls.
#pragma once

#include "playtest/driver.h"

namespace nine {

void RaiseHorde(playtest::Driver& driver, int zombies);

}  // namespace nine
