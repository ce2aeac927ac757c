#include "platform/haptics.h"

#include <iterator>

#include <SDL.h>

namespace nine::platform {
namespace {

// A controller has two motors: a heavy one that thuds and a light one that buzzes. Strengths run to 1.
struct Pulse {
  float thud;
  float buzz;
  Uint32 milliseconds;
};

constexpr Pulse kPulses[] = {
    {0.0f, 0.3f, 30},   // Selection
    {0.3f, 0.7f, 160},  // Success
    {0.6f, 0.4f, 220},  // Warning
    {0.9f, 0.5f, 360},  // Failure
    {0.2f, 0.3f, 50},   // LightImpact
    {0.5f, 0.5f, 90},   // MediumImpact
    {1.0f, 0.7f, 160},  // HeavyImpact
    {0.2f, 1.0f, 50},   // RigidImpact
    {0.4f, 0.0f, 150},  // SoftImpact
};
static_assert(std::size(kPulses) == size_t(Haptic::None));

// What is opened here stays open until the subsystem quits: closing a controller would stop its motors.
SDL_Joystick* Controller(int index) {
  SDL_Joystick* opened = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  return opened ? opened : SDL_JoystickOpen(index);
}

}  // namespace

Rumble::~Rumble() {
  if (available.value_or(false)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void Rumble::Play(Haptic haptic) {
  // Looking for controllers takes a few milliseconds, which the first frame is better off without.
  if (!available) available = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  if (!*available || size_t(haptic) >= std::size(kPulses)) return;
  const Pulse& pulse = kPulses[size_t(haptic)];
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    SDL_Joystick* controller = Controller(index);
    if (!controller) continue;
    SDL_JoystickRumble(controller, Uint16(pulse.thud * SDL_MAX_UINT16), Uint16(pulse.buzz * SDL_MAX_UINT16),
                       pulse.milliseconds);
  }
}

}  // namespace nine::platform
