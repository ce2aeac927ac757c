/*
 * Watches the camera's aspect each frame and, when it changes, finds the two neighbouring rows
 * around it and sets the orthographic size between theirs.
 */
#include "core/widgets/canvas_follow_device.h"

#include "engine/camera/camera.h"
#include "platform/log.h"

namespace nine {

void ResolutionInfor::Describe(Fields& fields) {
  fields.Required("Aspect", aspect);
  fields.Required("CamSize", camSize);
}

void CanvasFollowDevice::Describe(Fields& fields) {
  fields.Required("Resolutions", resolutions);
  fields.Optional("IsInvert", isInvert);
  fields.Optional("changeCamSize", changeCamSize);
  // The search in OnUpdate compares neighbours, so the rows must ascend, whatever order the
  // content gives them in.
  std::ranges::sort(resolutions, {}, &ResolutionInfor::aspect);
}

void CanvasFollowDevice::OnStart() { LogDebug("Resolution: {}/{}", WindowSize().x, WindowSize().y); }

void CanvasFollowDevice::OnUpdate() {
  const Ref<Camera> camera = MainCamera();
  const float now = isInvert ? 1 / camera->Aspect() : camera->Aspect();
  // The exchange stores the new aspect as it compares. The initial 0 makes the first frame count
  // as a change.
  if (!changeCamSize || std::exchange(aspect, now) == now) return;

  for (size_t i = 0; i + 1 < resolutions.size(); ++i) {
    const ResolutionInfor &narrower = resolutions[i], &wider = resolutions[i + 1];
    if (aspect < narrower.aspect - 1e-4f || aspect > wider.aspect + 1e-4f) continue;
    const float share = InverseLerp(narrower.aspect, wider.aspect, aspect);
    // Between rows (1.5, 6) and (2, 5), an aspect of 1.75 gives a share of 0.5 and a size of 5.5.
    camera->SetOrthographicSize(Lerp(narrower.camSize, wider.camSize, share));
  }
}

}  // namespace nine
