// A page switcher: a page is a set of panels to show, and showing one hides the rest.
#pragma once

#include <string>
#include <vector>

#include "framework/singletons/singleton.h"

namespace nine::inline Tessel {

// Its animator, if it has one, has the states that `show` and `hide` name.
class UIPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetVisible(bool visible, bool immediate);

  bool freez = false;  // A change of page does not hide it.

 private:
  Routine PlayThenSettle(bool visible, bool immediate);

  std::string show = "show";
  std::string hide = "hide";
};

class UIManager final : public SceneSingleton<UIManager> {
 public:
  struct Page {
    void Describe(Fields& fields);

    std::string name;
    std::vector<Ref<UIPanel>> panels;
    std::vector<Ref<UIPanel>> ignoringPanels;  // Left as they are.
    bool defaultPage = false;
  };

  void Describe(Fields& fields) override;

  // An unknown page, or the current one, changes nothing.
  void ShowPage(std::string name, bool immediate = false);
  void ShowDefaultPage();
  void ShowPreviousPage();
  const std::string& GetCurrentPage() const { return currentPage; }

  void SetPanelVisible(std::string_view name, bool visible, bool immediate = false);
  void FreezPanel(std::string_view name, bool value);
  void HideAll();

  void OpenStore();
  static bool IsRate();
  static void SetIsRate(bool value);

  Signal<const std::string&> onShowPage;

 private:
  void OnStart() override;
  void ArraysConvertation();
  Ref<UIPanel> PanelNamed(std::string_view name) const;

  std::vector<Ref<Node>> uiModules;  // Searched for panels.
  std::vector<Page> pages;
  std::string url;

  std::vector<Ref<UIPanel>> panels;
  std::string currentPage;
  std::string previousPage;
};

}  // namespace nine::inline Tessel
