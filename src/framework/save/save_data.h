// What a record must do to be kept by the SaveGameManager.
#pragma once

#include <string>
#include <string_view>

namespace nine::inline Lattix {

class ISaveData {
 public:
  // The record as a JSON object.
  virtual std::string GetData() const = 0;
  // Takes the stored JSON, or the empty string to start from the defaults.
  virtual void SetData(std::string_view data) = 0;
  virtual void OnAllDataLoaded() = 0;
  virtual void RegisterSaveData() = 0;

  // Set by the record when it has something new; cleared by the manager once that is on the disk.
  bool dataChanged = false;

 protected:
  ~ISaveData() = default;
};

}  // namespace nine::inline Lattix
