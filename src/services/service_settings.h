// Addresses, keys, unit ids and tokens of the outside services. Never log one.
#pragma once

#include <map>
#include <string>

namespace nine {

class Fields;

struct ServiceSettings {
  // From config/services.json, overridden key by key by services.json in the data folder.
  ServiceSettings();

  void Describe(Fields& fields);

  std::string remoteConfigAddress;  // Empty: a file in the data folder.
  std::string webTimeAddress;       // Empty: the device's clock.

  std::string adsKey;
  std::string bannerID;
  std::string interstitialID;
  std::string rewardVideoID;
  std::string appOpenID;
  bool appOpenFill = false;  // Whether the built-in provider has an app-open card to give.

  std::string attributionAppToken;
  std::string attributionEnvironment;
  std::map<std::string, std::string> attributionTokens;  // By the event's name.
};

// This run's settings.
const ServiceSettings& OutsideSettings();

}  // namespace nine
