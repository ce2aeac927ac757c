/*
 * Forwards events to two services behind one interface, each under its own condition. The
 * analytics back-end waits for the remote service's check to call back before it lets events
 * through. The attribution back-end starts within Init and passes on only events without
 * parameters.
 */
#include "framework/analytics/analytic_back_ends.h"

#include "framework/remote_config/remote_service_instance.h"
#include "framework/utils/api_debug.h"
#include "services/service_settings.h"

namespace nine::inline Quorvel {

void ServiceAnalytics::Init() {
  RemoteServiceInstance::CheckAndTryInit({this, &ServiceAnalytics::OnDependenciesChecked});
}

void ServiceAnalytics::OnDependenciesChecked() {
  // The callback alone does not prove success, so the instance is looked for; without one,
  // initSuccess stays false and TrackEvent goes on dropping events.
  initSuccess = RemoteServiceInstance::HasInstance();
  if (!initSuccess) return;
  Analytics().EnableCollection();
  ApiDebug("Analytics is ready");
}

void ServiceAnalytics::TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) {
  if (initSuccess) Analytics().LogEvent(eventName, parameters);
}

void AttributionAnalytics::Init() {
  const ServiceSettings& settings = OutsideSettings();
  if (settings.attributionAppToken.empty()) LogError("The attribution service has no app token");
  Attribution().Start(settings.attributionAppToken, settings.attributionEnvironment);
  initSuccess = true;
}

void AttributionAnalytics::TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) {
  if (parameters.empty()) Attribution().TrackEvent(eventName);
}

}  // namespace nine::inline Quorvel
