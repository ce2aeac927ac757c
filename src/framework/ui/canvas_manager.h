// The stack of open screens. A screen is a prefab opened by identifier on one of four layers; closed ones are
// switched off and kept for next time. Each scene has its own stack, made when first needed, and takes it
// along when it goes.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"
#include "framework/ui/base_ui_menu.h"

namespace nine::inline Lattix::inline UI {

class CanvasManager final : public ComponentSingleton<CanvasManager> {
 public:
  static constexpr std::string_view kUIDefaultPath = "Prefabs/UI/";

  // Says where screens are kept and opens the scene's first. "Prefabs/UI/" is the asset folder prefabs/ui/.
  static Ref<BaseUIMenu> Init(std::string_view dataPath, std::string_view defaultMenuIdentifier);

  // Opens a screen on top of its layer, a second copy if one is open. A menu closes every popup first. An
  // unknown or broken screen is logged and changes nothing.
  static Ref<BaseUIMenu> Push(std::string_view identifier, const InitParams& initParams = {});

  // False only if it is not among the screens open on its layer.
  static bool PopSelf(Ref<BaseUIMenu> menu, bool destroy = false);
  static bool Pop(std::string_view identifier);
  static void PopTop(eUILayer layer);
  static void PopAllLayer(eUILayer layer);

  static int GetUIStackCount(eUILayer layer);
  static bool IsPopupShown() { return GetUIStackCount(eUILayer::Popup) > 0; }
  static Ref<BaseUIMenu> IsSpecificUIShown(std::string_view identifier);
  static Ref<BaseUIMenu> GetCurrentMenuByLayer(eUILayer layer);
  // The top screen of the highest layer, up to `topLayer`, that has one.
  static Ref<BaseUIMenu> GetCurrentMenu(eUILayer topLayer = eUILayer::AlwaysOnTop);
  // Builds a closed copy ahead, unless one is kept already, so that opening it later costs less: for a screen
  // that must come up in the middle of play. False if it cannot be built.
  static bool Prepare(std::string_view identifier);
  // The open one, else a cached one, else if asked a newly cached one.
  static Ref<BaseUIMenu> GetMenu(std::string_view identifier, bool autoCreated);
  // Bottom to top.
  static std::vector<Ref<BaseUIMenu>> GetAllOpenedUI();

  static void AddUIToCache(BaseUIMenu& menu);
  static void ClearAllCacheUI();
  static void DestroyAllUICanDestroy();

  // A cover over everything, which also holds back the back key.
  static void ShowSystemLoadingPopup(bool show);

  // Keeps the screens clear of a strip along the bottom, in canvas units or as a share of the height.
  static void SetAdsBannerSize(float height);
  static void SetAdsBannerSizeByRatio(float share);
  static void SetBannerBackgroundColor(Color color);
  static void SetBannerBackgroundSprite(Sprite sprite);

  // These last for the whole run.
  static Signal<BaseUIMenu&>& EventOnMenuPushed();
  static Signal<BaseUIMenu&>& EventOnMenuPopped();

 private:
  using Screens = std::vector<Ref<BaseUIMenu>>;
  // A screen built ahead, and its effects, which take their seeds when it first opens.
  struct Prepared {
    Ref<BaseUIMenu> menu;
    std::vector<Ref<ParticleEmitter>> emitters;
  };

  void OnUpdate() override;

  Node& Part(std::string_view name);
  Screens& Opened(eUILayer layer);
  Screens& Cached(std::string_view identifier);
  Ref<BaseUIMenu> EnsureCached(std::string_view identifier);

  Ref<Node> canvas;
  std::string defaultDataPath{kUIDefaultPath};
  std::map<std::string, Screens, std::less<>> uiCached;
  std::array<Screens, 4> openedUIStack;
  std::vector<Prepared> prepared;
  bool isCovered = false;
  double lastBackeyTime = 0;
};

}  // namespace nine::inline Lattix::inline UI
