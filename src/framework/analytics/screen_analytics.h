// Reports that its screen has appeared, or each click of the Button on its node.
#pragma once

#include "engine/scene/component.h"
#include "framework/analytics/analytic_id.h"

namespace nine::inline Quorvel {

class ScreenAnalytics final : public Component {
 public:
  enum class TrackingType { Screen, Button };

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  ScreenID screenID{};
  ButtonID buttonID{};
  TrackingType trackingType = TrackingType::Screen;
};

}  // namespace nine::inline Quorvel
