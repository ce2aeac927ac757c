/*
 * Opens, closes and keeps the screens of a scene. Push takes a screen from the cache, building it
 * from its file if none is there, and puts it on its layer's stack; PopSelf takes it off and
 * returns it to the cache or destroys it. Other ways of closing go through the screen's own Pop.
 * OnUpdate counts the top menu's active time and passes the back key to the top screen.
 */
#include "framework/ui/canvas_manager.h"

#include "engine/base/guard.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace nine::inline Lattix::inline UI {
namespace {

constexpr double kBackKeyRepeat = 0.15;

struct StackSignals {
  Signal<BaseUIMenu&> pushed;
  Signal<BaseUIMenu&> popped;
};

// Asset folders are in lower case.
std::string FileOf(std::string folder, std::string_view identifier) {
  // Only the folder is lowered, and the identifier keeps its case: "Prefabs/UI/" with "BattleMenu"
  // gives "prefabs/ui/BattleMenu.json".
  for (char& letter : folder) letter = letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
  return folder.append(identifier).append(".json");
}

}  // namespace

Ref<BaseUIMenu> CanvasManager::Init(std::string_view dataPath, std::string_view defaultMenuIdentifier) {
  I().defaultDataPath = dataPath;
  return Push(defaultMenuIdentifier);
}

Ref<BaseUIMenu> CanvasManager::Push(std::string_view identifier, const InitParams& initParams) {
  const Ref<BaseUIMenu> menu = I().EnsureCached(identifier);
  if (!menu) return nullptr;
  // EnsureCached gives the last copy in the list, so this takes out that very one.
  I().Cached(identifier).pop_back();
  // As if it were built only now.
  std::erase_if(I().prepared, [&](const Prepared& early) {
    // A copy built by Prepare gets its withheld seeds now. The same pass drops entries whose
    // screen has gone.
    if (early.menu == menu) ParticleEmitter::GiveSeeds(early.emitters);
    return !early.menu || early.menu == menu;
  });
  // Done only once the screen is known to exist, so a failed Push leaves the popups open.
  if (menu->uiLayer == eUILayer::Menu) PopAllLayer(eUILayer::Popup);

  // It takes its place before it wakes, so that a screen that it opens as it wakes lies above it.
  I().Opened(menu->uiLayer).push_back(menu);
  menu->node->BringToFront();
  menu->node->SetActive(true);
  menu->Init(initParams);
  menu->ResetActiveTime();
  EventOnMenuPushed().Emit(*menu);
  return menu;
}

bool CanvasManager::PopSelf(Ref<BaseUIMenu> menu, bool destroy) {
  // No menu, or a layer with nothing open, counts as already closed.
  if (!menu || GetUIStackCount(menu->uiLayer) == 0) return true;
  // It leaves the stack before it is switched off and before listeners are told, so code run by
  // either sees the stack without it.
  if (std::erase(I().Opened(menu->uiLayer), menu) == 0) return false;

  if (destroy) {
    menu->node->Destroy();
  } else {
    I().Cached(menu->uiIdentifier).push_back(menu);
  }
  menu->node->SetActive(false);
  EventOnMenuPopped().Emit(*menu);
  return true;
}

bool CanvasManager::Pop(std::string_view identifier) {
  const Ref<BaseUIMenu> menu = IsSpecificUIShown(identifier);
  // Goes through the virtual Pop rather than PopSelf, so that a screen's override takes part.
  if (menu) menu->Pop();
  return bool(menu);
}

void CanvasManager::PopTop(eUILayer layer) {
  if (const Ref<BaseUIMenu> top = GetCurrentMenuByLayer(layer)) top->Pop();
}

void CanvasManager::PopAllLayer(eUILayer layer) {
  // Walks a copy from the top down, because each Pop changes the real stack. The loop also ends if
  // an override leaves its screen open.
  for (Screens open = I().Opened(layer); !open.empty(); open.pop_back()) open.back()->Pop();
}

int CanvasManager::GetUIStackCount(eUILayer layer) {
  // Tests for a manager first, since I() would make one merely to count nothing.
  return IsInstanceValid() ? int(I().Opened(layer).size()) : 0;
}

Ref<BaseUIMenu> CanvasManager::IsSpecificUIShown(std::string_view identifier) {
  // The search runs from the bottom up, so of two open copies the lower is found.
  for (const Ref<BaseUIMenu>& menu : GetAllOpenedUI()) {
    if (menu->uiIdentifier == identifier) return menu;
  }
  return nullptr;
}

Ref<BaseUIMenu> CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
  return GetUIStackCount(layer) > 0 ? I().Opened(layer).back() : nullptr;
}

Ref<BaseUIMenu> CanvasManager::GetCurrentMenu(eUILayer topLayer) {
  // Starting from Popup, it tries Popup, Menu and Background in turn and leaves out AlwaysOnTop.
  for (int layer = int(topLayer); layer >= 0; --layer) {
    if (const Ref<BaseUIMenu> top = GetCurrentMenuByLayer(eUILayer(layer))) return top;
  }
  return nullptr;
}

bool CanvasManager::Prepare(std::string_view identifier) {
  if (!I().Cached(identifier).empty()) return true;
  Ref<BaseUIMenu> menu;
  // The whole build runs inside WithholdSeeds. The emitters it returns are kept with the menu
  // until Push gives them their seeds.
  std::vector<Ref<ParticleEmitter>> emitters =
      ParticleEmitter::WithholdSeeds([&] { menu = I().EnsureCached(identifier); });
  if (menu) I().prepared.push_back({menu, std::move(emitters)});
  return bool(menu);
}

Ref<BaseUIMenu> CanvasManager::GetMenu(std::string_view identifier, bool autoCreated) {
  if (const Ref<BaseUIMenu> open = IsSpecificUIShown(identifier)) return open;
  // EnsureCached builds what is missing, so without autoCreated it is reached only when a copy is
  // there. The result stays in the cache, not opened.
  return autoCreated || !I().Cached(identifier).empty() ? I().EnsureCached(identifier) : nullptr;
}

std::vector<Ref<BaseUIMenu>> CanvasManager::GetAllOpenedUI() {
  Screens all;
  for (size_t layer = 0; IsInstanceValid() && layer < I().openedUIStack.size(); ++layer) {
    std::ranges::copy(I().Opened(eUILayer(layer)), std::back_inserter(all));
  }
  return all;
}

void CanvasManager::AddUIToCache(BaseUIMenu& menu) {
  // The node's name becomes the identifier, so Push finds this screen under that name.
  menu.uiIdentifier = menu.node->name;
  menu.node->SetActive(false);
  I().Cached(menu.uiIdentifier).emplace_back(&menu);
}

void CanvasManager::ClearAllCacheUI() {
  // Forgets the closed screens without destroying their nodes. A later Push builds a new copy.
  I().uiCached.clear();
  I().prepared.clear();
}

void CanvasManager::DestroyAllUICanDestroy() {
  // Goes through the cache alone, so open screens stay even if they have canDestroy set.
  for (auto& [identifier, cached] : I().uiCached) {
    std::erase_if(cached, [](const Ref<BaseUIMenu>& menu) {
      if (menu && menu->canDestroy) menu->node->Destroy();
      return !menu || menu->canDestroy;
    });
  }
}

void CanvasManager::ShowSystemLoadingPopup(bool show) {
  I().isCovered = show;
  I().Part("SystemLoadingPopup").SetActive(show);
}

void CanvasManager::SetAdsBannerSize(float height) {
  Box::Of(I().Part("Ads")).SetHeight(height);
  Box::Of(I().Part("UI")).SetMargin({{0, height}, {0, 0}});
}

// A share of 0.1 on a canvas 1920 units high gives a strip of 192.
void CanvasManager::SetAdsBannerSizeByRatio(float share) { SetAdsBannerSize(share * CanvasArea().Height()); }
void CanvasManager::SetBannerBackgroundColor(Color color) { I().Part("Ads").Get<Image>()->SetColor(color); }
void CanvasManager::SetBannerBackgroundSprite(Sprite sprite) {
  I().Part("Ads").Get<Image>()->SetSprite(sprite);
}

Signal<BaseUIMenu&>& CanvasManager::EventOnMenuPushed() { return PerRun<StackSignals>().pushed; }
Signal<BaseUIMenu&>& CanvasManager::EventOnMenuPopped() { return PerRun<StackSignals>().popped; }

void CanvasManager::OnUpdate() {
  // The top menu goes on counting while a popup lies over it.
  if (const Ref<BaseUIMenu> menu = GetCurrentMenuByLayer(eUILayer::Menu))
    menu->UpdateActiveTime(Time().RealDelta());

  if (isCovered || !Input().Focused() || !Input().KeyHeld(Key::Escape) || Time().RealNow() <= lastBackeyTime)
    return;
  // Holds the end of the pause, not the time of the press: a key handled at 10.00 seconds and kept
  // down is handled again only after 10.15.
  lastBackeyTime = Time().RealNow() + kBackKeyRepeat;
  if (const Ref<BaseUIMenu> top = GetCurrentMenu()) top->HandleSafeChoice();
}

Node& CanvasManager::Part(std::string_view name) {
  if (!canvas) canvas = &Instantiate("ui/screen_stack", node);
  return *canvas->FindBelow(name);
}

CanvasManager::Screens& CanvasManager::Opened(eUILayer layer) {
  Screens& open = openedUIStack.at(size_t(layer));
  // Screens that have gone are dropped at each access, so callers can rely on size() and back().
  std::erase(open, nullptr);
  return open;
}

CanvasManager::Screens& CanvasManager::Cached(std::string_view identifier) {
  // An identifier not seen before gets an empty list, ready to be filled.
  Screens& cached = uiCached[std::string(identifier)];
  std::erase(cached, nullptr);
  return cached;
}

Ref<BaseUIMenu> CanvasManager::EnsureCached(std::string_view identifier) {
  if (!Cached(identifier).empty()) return Cached(identifier).back();

  Ref<BaseUIMenu> menu;
  // A file that fails to load leaves `menu` empty, and the callers pass that on as their own
  // failure.
  Guarded(nullptr, [&] {
    const std::string file = FileOf(defaultDataPath, identifier);
    InstantiateFile(file, node, [&](Node& screen) {
      screen.SetActive(false);
      menu = screen.Get<BaseUIMenu>();
      if (!menu) throw DataError(file + ": a screen needs a BaseUIMenu on its top node");
    });
  });
  if (!menu) return nullptr;

  menu->uiIdentifier = identifier;
  // The layer is read from the screen's own data, so the screen can move to its layer's node only
  // after loading.
  menu->node->SetParent(&Part(NameOf(menu->uiLayer)), Node::Keep::LocalPlace);
  return Cached(identifier).emplace_back(menu);
}

}  // namespace nine::inline Lattix::inline UI
