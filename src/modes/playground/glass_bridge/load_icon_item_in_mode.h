// Shows the one of four item icons that the record names.
#pragma once

#include <array>

#include "core/data/game_data.h"
#include "engine/scene/component.h"

namespace nine {

class LoadIconItemInMode final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("kinh", icons[0]);  // The specs.
    fields.Required("sung", icons[1]);  // The drone.
    fields.Required("unlimitedTime", icons[2]);
    fields.Required("koTrongLuc", icons[3]);  // The wings.
  }

 private:
  void OnEnable() override {
    for (int index = 0; const Ref<Node>& icon : icons)
      icon->SetActive(index++ == GameData::I().ItemInModeGlass());
  }

  std::array<Ref<Node>, 4> icons;
};

}  // namespace nine
