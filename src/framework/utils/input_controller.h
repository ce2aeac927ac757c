// The pointer as a level sees it: the mouse, or the first finger.
#pragma once

#include "engine/camera/view.h"
#include "engine/input/input.h"

namespace nine::InputController {

// In the world.
inline Vec2 GetMousePosition() { return WindowToWorld(Input().PointerPosition()); }

// Pressed this frame, released this frame, held.
inline bool IsMouseDown2() { return Input().PointerDown(); }
inline bool IsMouseUp2() { return Input().PointerUp(); }
inline bool IsMousePress2() { return Input().PointerHeld(); }

// The same, but false over a widget.
inline bool IsMouseDown() { return IsMouseDown2() && !Input().PointerOverWidget(); }
inline bool IsMouseUp() { return IsMouseUp2() && !Input().PointerOverWidget(); }
inline bool IsMousePress() { return IsMousePress2() && !Input().PointerOverWidget(); }

}  // namespace nine::InputController
