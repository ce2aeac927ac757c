// How the game finds an outside service.
#pragma once

#include "engine/scene/world.h"

namespace nine {

// The provider that the World was given with Provide<Service>, or else the built-in one. A test steers a
// built-in one through PerRun<BuiltIn>().
template <class Service, class BuiltIn>
Service& ProviderOf() {
  Service* provided = World::Current().Find<Service>();
  return provided ? *provided : PerRun<BuiltIn>();
}

}  // namespace nine
