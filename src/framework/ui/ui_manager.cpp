/*
 * Shows named pages, each a list of panels. OnStart gathers the panels found below the modules and
 * opens the default page. ShowPage then checks every gathered panel against the page's lists and
 * passes it to UIPanel::SetVisible, which plays an animation and finally leaves the node on or
 * off.
 */
#include "framework/ui/ui_manager.h"

#include "engine/animator/animator.h"
#include "engine/device/device.h"
#include "framework/audio/audio_manager.h"
#include "platform/log.h"

namespace nine::inline Tessel {
namespace {

constexpr const char* kRatedKey = "RateUs";

bool Lists(const std::vector<Ref<UIPanel>>& panels, const Ref<UIPanel>& panel) {
  return std::ranges::find(panels, panel) != panels.end();
}

}  // namespace

void UIPanel::Describe(Fields& fields) {
  fields.Optional("freez", freez);
  fields.Optional("show", show);
  fields.Optional("hide", hide);
}

void UIPanel::SetVisible(bool visible, bool immediate) {
  // Without this, hiding a hidden panel would switch it on to play its hide animation.
  if (!visible && !node->IsActive()) return;
  node->SetActive(true);
  // An earlier show or hide may still be waiting, and its last step would set the node to the
  // older choice.
  StopRoutines();
  PlayThenSettle(visible, immediate);
}

Routine UIPanel::PlayThenSettle(bool visible, bool immediate) {
  if (const Ref<Animator> animator = node->Get<Animator>()) {
    const Completion played = animator->Play(visible ? show : hide);
    // Even an immediate change plays its animation, but finishes it on the spot.
    if (immediate) animator->Finish();
    co_await played;
  }
  node->SetActive(visible);
}

void UIManager::Page::Describe(Fields& fields) {
  fields.Required("name", name);
  fields.Optional("panels", panels);
  fields.Optional("ignoring_panels", ignoringPanels);
  fields.Optional("default_page", defaultPage);
}

void UIManager::Describe(Fields& fields) {
  fields.Optional("UImodules", uiModules);
  fields.Optional("pages", pages);
  fields.Optional("url", url);
}

// The name is a copy because ShowPreviousPage passes previousPage, which is overwritten below.
void UIManager::ShowPage(std::string name, bool immediate) {
  const auto page = std::ranges::find(pages, name, &Page::name);
  if (page == pages.end() || name == currentPage) return;

  // Going from A to B keeps A, so ShowPreviousPage returns to A and a second call goes to B again.
  previousPage = std::exchange(currentPage, name);
  for (const Ref<UIPanel>& panel : panels) {
    const bool wanted = Lists(page->panels, panel);
    // A listed panel is shown even when frozen, while `freez` and the ignoring list only keep an
    // unlisted one from being hidden.
    if (wanted || !(panel->freez || Lists(page->ignoringPanels, panel))) panel->SetVisible(wanted, immediate);
  }
  onShowPage.Emit(name);
}

void UIManager::ShowDefaultPage() {
  const auto page = std::ranges::find_if(pages, &Page::defaultPage);
  if (page != pages.end()) ShowPage(page->name, true);
}

void UIManager::ShowPreviousPage() {
  Shot("button");
  ShowPage(previousPage);
}

void UIManager::SetPanelVisible(std::string_view name, bool visible, bool immediate) {
  // Works on frozen panels too, as only ShowPage looks at `freez`.
  if (const Ref<UIPanel> panel = PanelNamed(name)) panel->SetVisible(visible, immediate);
}

void UIManager::FreezPanel(std::string_view name, bool value) {
  if (const Ref<UIPanel> panel = PanelNamed(name)) panel->freez = value;
}

void UIManager::HideAll() {
  for (const Ref<UIPanel>& panel : panels) panel->SetVisible(false, false);
}

void UIManager::OpenStore() {
  if (url.empty()) return LogWarning("Unable to open URL, invalid OS");
  // Set when the link is opened, whatever the player does there.
  SetIsRate(true);
  OpenLink(url);
}

bool UIManager::IsRate() { return Preferences().GetInt(kRatedKey, 0) == 1; }
void UIManager::SetIsRate(bool value) { Preferences().SetInt(kRatedKey, value ? 1 : 0); }

void UIManager::OnStart() {
  // Has to come first, because ShowPage goes through the gathered panels.
  ArraysConvertation();
  ShowDefaultPage();
}

void UIManager::ArraysConvertation() {
  for (const Ref<Node>& module : uiModules) {
    std::ranges::copy(module->GetAllBelow<UIPanel>(), std::back_inserter(panels));
  }
}

Ref<UIPanel> UIManager::PanelNamed(std::string_view name) const {
  const auto panel =
      std::ranges::find_if(panels, [&](const auto& candidate) { return candidate->node->name == name; });
  // If several panels share a name, the first one gathered is given.
  return panel != panels.end() ? *panel : nullptr;
}

}  // namespace nine::inline Tessel
