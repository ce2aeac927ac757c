/*
 * Answers pending review requests when a frame begins; the list is emptied first, so a request
 * made during an answer waits for the next frame.
 */
#include "services/host_service.h"

#include "engine/device/device.h"
#include "services/provider.h"

namespace nine {

HostService& Host() { return ProviderOf<HostService, DesktopHost>(); }

bool DesktopHost::IsInternetReachable() const { return !IsOffline(); }

void DesktopHost::OnFrameBegin() {
  for (const Completion& request : std::exchange(reviewRequests, {}))
    failReviews ? request.Drop() : request.Finish();
}

}  // namespace nine
