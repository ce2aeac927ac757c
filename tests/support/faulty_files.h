// The real disk, with a fault waiting at one chosen step.
#pragma once

#include "platform/files.h"

namespace nine {

class FaultyFiles : public platform::FileSystem {
 public:
  // Counts changes to the disk from now, starting at 0. The one at `step` fails; with `crash` so do all after
  // it, as if the power had gone. A write that fails leaves half of its bytes behind.
  void FailAt(int step, bool crash = false) { plan = {.stepsToFault = step, .crash = crash}; }
  void Heal() { plan = {}; }
  bool HasFailed() const { return plan.failed; }

  std::error_code Write(const std::string& path, std::string_view bytes) override {
    const bool dead = plan.failed && plan.crash;
    if (!StepFails()) return FileSystem::Write(path, bytes);
    if (!dead) FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
    return Fault();
  }
  std::error_code Append(const std::string& path, std::string_view bytes) override {
    return StepFails() ? Fault() : FileSystem::Append(path, bytes);
  }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    return StepFails() ? Fault() : FileSystem::Rename(from, to);
  }
  std::error_code Remove(const std::string& path) override {
    return StepFails() ? Fault() : FileSystem::Remove(path);
  }

 private:
  struct Plan {
    int stepsToFault = -1;
    bool crash = false;
    bool failed = false;
  };

  static std::error_code Fault() { return std::make_error_code(std::errc::io_error); }

  bool StepFails() {
    if (plan.failed) return plan.crash;
    plan.failed = plan.stepsToFault-- == 0;
    return plan.failed;
  }

  Plan plan;
};

}  // namespace nine
