// The roster of heroes.
#pragma once

namespace nine {

// Not in the order of the skin ids.
enum class HeroName {
  Normal,
  Luffy,      // Taffy, skin 0
  Naruto,     // Smudge, skin 2
  Spiderman,  // Bobbin, skin 1
  Ironman,    // Rivet, skin 3
  Hulk,       // Boulder, skin 4
  Goku,       // Breeze, skin 5
  Thor,       // Volta, skin 6
  Batman,     // Hoot, skin 7
  Huggy,      // Mochi, skin 8
  Captain,    // Bastion, skin 9
  TheFlash,   // Zip, skin 10
};

}  // namespace nine
