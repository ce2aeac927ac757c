/*
 * Builds the settings in two layers: the shipped file, then an optional one from the data folder.
 * Describe gives the key of each field, and OutsideSettings shares one instance for the run.
 */
#include "services/service_settings.h"

#include "engine/data/assets.h"
#include "engine/device/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace nine {

ServiceSettings::ServiceSettings() {
  // Outside the try block, so an error in the shipped file is not swallowed as one in the override
  // is.
  Read(Assets().Load("config/services.json"), *this);

  const std::string path = DataFolder() + "/services.json";
  const std::optional<std::string> text = Files().Read(path);
  if (!text) return;
  try {
    // Read into a copy, because it may throw after it has set some fields. A bad file thus changes
    // nothing, and keys that a good one leaves out keep their shipped values.
    ServiceSettings overridden = *this;
    Read(Data::Parse(*text, path), overridden);
    *this = std::move(overridden);
  } catch (const DataError&) {
    // The reason may quote a key from the file.
    LogWarning("{} is not JSON, or has an unknown key or a wrong type, and is ignored", path);
  }
}

void ServiceSettings::Describe(Fields& fields) {
  fields.Optional("remoteConfigAddress", remoteConfigAddress);
  fields.Optional("webTimeAddress", webTimeAddress);
  fields.Optional("adsKey", adsKey);
  fields.Optional("bannerID", bannerID);
  fields.Optional("interstitialID", interstitialID);
  fields.Optional("rewardVideoID", rewardVideoID);
  fields.Optional("appOpenID", appOpenID);
  fields.Optional("appOpenFill", appOpenFill);
  fields.Optional("attributionAppToken", attributionAppToken);
  fields.Optional("attributionEnvironment", attributionEnvironment);
  fields.Optional("attributionTokens", attributionTokens);
}

const ServiceSettings& OutsideSettings() { return PerRun<ServiceSettings>(); }

}  // namespace nine
