// An advert provider. It answers through `events`, always on a later frame than the request.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/time/wait.h"

namespace nine {

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct BannerStyle {
  BannerPosition position = BannerPosition::Bottom;  // Never Center.
  bool adaptive = false;                             // As wide as the screen, on a black strip.
};

struct AdRevenue {
  double dollars = 0;
  std::string network;
  std::string unitId;
};

struct AdEvent {
  enum class Step { Loaded, LoadFailed, Displayed, DisplayFailed, Paid, Clicked, Earned, Hidden, Collapsed };

  AdKind kind;
  Step step;
  std::string reason;  // Of a failure.
  AdRevenue revenue;   // When Paid.
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual std::string_view Name() const = 0;
  // Completes when adverts can be loaded.
  virtual Completion Initialize(const std::string& key) = 0;

  // Answered by Loaded or LoadFailed.
  virtual void Load(AdKind kind, const std::string& unitId) = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  // Uses up the loaded full-screen advert. Answered by DisplayFailed, or by Displayed and in the end Hidden.
  virtual void Show(AdKind kind) = 0;

  // A banner that is wanted before it has loaded appears when it does.
  virtual void SetBannerStyle(const BannerStyle& style) = 0;
  virtual void SetBannerVisible(bool visible) = 0;

  Signal<const AdEvent&> events;
};

// This run's provider.
AdService& Adverts();

}  // namespace nine
