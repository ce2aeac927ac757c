// Keeps the numbers over a crowd's heads readable: where two would cover each other, the one nearer the front
// shows and the other fades out until it has room again.
#pragma once

#include <string>
#include <vector>

#include "engine/text/world_text.h"

namespace nine {

// Looks after the world texts of one name below the nodes listed. Nearer the front is a higher sorting order,
// as a DepthSorter gives it; the label below `first` always shows, and no other covers it or what is listed
// in `keepClear`. Only their opacity changes.
class LabelsApart final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  struct Label {
    Ref<WorldText> text;
    float shown = 1;
  };

  void OnStart() override;
  void OnLateUpdate() override;
  bool IsFirst(const Label& label) const;

  std::vector<Ref<Node>> under;
  Ref<Node> first;
  std::vector<Ref<Renderer>> keepClear;
  std::string label = "txtname";
  float seconds = 0.15f;  // To fade out or back in.
  float room = 0.06f;     // Units clear all round that a hidden label needs before it comes back.
  std::vector<Label> labels;
};

}  // namespace nine
