// The advert settings, which the remote configuration can replace under "api_infor".
#pragma once

#include <string>

#include "framework/utils/json_record.h"

namespace nine::inline Quorvel {

struct ApiInfor {
  void Describe(RecordFields& fields) {
    fields.Field("IsEnableDebug", isEnableDebug);
    fields.Field("IsUseBanner", isUseBanner);
    fields.Field("IsUseInterstitial", isUseInterstitial);
    fields.Field("IsUseReward", isUseReward);
    fields.Field("IsMuteMaxAds", isMuteMaxAds);
    fields.Field("useAdaptiveBanner", useAdaptiveBanner);
    fields.Field("InterstitialInterval", interstitialInterval);
    fields.Field("TimeLoading", timeLoading);
  }

  bool isEnableDebug = false;
  bool isUseBanner = false;
  bool isUseInterstitial = false;
  bool isUseReward = false;  // This and the next two are carried along and change nothing.
  bool isMuteMaxAds = false;
  std::string useAdaptiveBanner;
  int interstitialInterval = 60;  // Seconds of game time.
  float timeLoading = 1;          // Seconds of real time for which the cover shows before an advert.
};

}  // namespace nine::inline Quorvel
