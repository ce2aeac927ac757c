// An arrow that sweeps along a bar, and the zone in which a tap counts: Tug of War's pull and Dalgona Candy's
// break. Its prefab is playground/timing_bar. Places are canvas units from the bar's left end.
#pragma once

#include "engine/ui/image.h"

namespace nine {

// The part of a level's record that sets its bar. Speeds are canvas units a second.
struct TimingBarLevel {
  enum class TypeSetSafeArea {
    Normal,  // The arrow speeds up in steps.
    Random,  // It takes a new speed each turn.
  };

  // A record that extends this one calls it too.
  void Describe(Fields& fields);
  float RandomSpeed() const { return nine::Random().Range(minSpeedMoveArrow, maxSpeedMoveArrow); }

  TypeSetSafeArea typeSetSafeArea = TypeSetSafeArea::Normal;
  float speedMoveArrow = 10;
  float minRangOfSafeArea = 50;  // The zone's width.
  float maxRangeOfSafeArea = 200;
  int turnValueToInscreaseSpeedArrow = 1;
  float valueInscreaseSpeedArrow = 100;
  float minSpeedMoveArrow = 100;
  float maxSpeedMoveArrow = 500;
};

class TimingBar final : public Component {
 public:
  struct Zone {
    bool Contains(float x) const { return centre - width / 2 <= x && x <= centre + width / 2; }

    float centre = 0;
    float width = 0;
  };

  void Describe(Fields& fields) override;

  float Length() const { return progressSafeArea->Width(); }

  // --- The arrow, which the bar's fill follows

  float ArrowX() const { return arrowMove->LocalPosition().x; }
  // Shows it and sends it off from the left end at a steady speed. Loop the tween to sweep to and fro.
  Tween SweepTo(float x, float speed);
  bool IsSweeping() const { return sweep.IsRunning(); }
  void StopArrow() { sweep.Kill(); }
  // Stops it and puts it back at the left end.
  void ResetArrow();
  // Leaves an afterimage for a moment, so that the player sees how near it was.
  void HideArrow();

  // --- The zone. The first is the one laid out in the prefab.

  Zone SafeArea() const;
  // Of a width that the level allows, and at least `margin` from both ends.
  Zone RandomZone(const TimingBarLevel& level, float margin) const;
  void SetZone(Zone zone);
  // Resizes it on the way. The tween is that of the slide.
  Tween SlideZoneTo(Zone zone);
  void StopZone();

  // --- The verdict

  // Goes by what is on the screen, edges included.
  bool IsSafeAreaSuccess() const { return SafeArea().Contains(ArrowX()); }
  void FlashZone();

 private:
  void PlaceArrow(float x);

  Ref<Box> progressSafeArea;  // The arrow's travel.
  Ref<Image> fillProgress;
  Ref<Image> safeAreaRect;
  Ref<Node> safeAreaFakeRect;  // The flash.
  Ref<Node> arrowMove;
  Ref<Node> afterimage;

  Tween sweep;
  Tween resize;
};

}  // namespace nine
