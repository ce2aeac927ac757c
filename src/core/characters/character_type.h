// Who is behind a figure.
#pragma once

namespace nine {

enum class CharacterType { Player, Bot };

}  // namespace nine
