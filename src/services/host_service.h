// What a phone's system and its store do for a game: reachability, the review and consent prompts, push
// messages and the list of installed apps.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace nine {

class HostService {
 public:
  virtual ~HostService() = default;

  virtual bool IsInternetReachable() const = 0;

  // Completes when the review flow can be launched, and is dropped on an error.
  virtual Completion RequestReview() = 0;
  virtual void LaunchReview() = 0;

  virtual bool OffersConsentPrompt() const = 0;
  virtual bool IsAppInstalled(const std::string& package) const = 0;

  Signal<const std::string&> pushTokenReceived;
  Signal<const std::string&> pushMessageReceived;
};

// The built-in provider. A desktop has none of these, so it shows nothing and answers from its fields. The
// network counts as reachable unless the game was started offline: no built-in service needs one.
class DesktopHost final : public System, public HostService {
 public:
  bool IsInternetReachable() const override;
  Completion RequestReview() override { return reviewRequests.emplace_back(); }
  void LaunchReview() override { ++reviewsLaunched; }
  bool OffersConsentPrompt() const override { return offersConsentPrompt; }
  bool IsAppInstalled(const std::string& package) const override { return installedApps.contains(package); }

  bool failReviews = false;
  int reviewsLaunched = 0;
  bool offersConsentPrompt = false;
  std::set<std::string> installedApps;

 private:
  void OnFrameBegin() override;

  std::vector<Completion> reviewRequests;
};

// This run's provider.
HostService& Host();

}  // namespace nine
