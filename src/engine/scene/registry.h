// The component types that content files may name.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/base/names.h"

namespace nine {

class Component;

// One per run: PerRun<Registry>().
class Registry {
 public:
  // Each goes by the name of its class.
  template <class... Types>
  void Add() {
    (makers.emplace(TypeName<Types>(), &Make<Types>), ...);
  }

 private:
  friend class SceneBuilder;

  template <class T>
  static std::unique_ptr<Component> Make() {
    std::unique_ptr<T> component = std::make_unique<T>();
    component->hooks = T::template HooksOf<T>();
    return component;
  }

  std::map<std::string_view, std::unique_ptr<Component> (*)()> makers;
};

}  // namespace nine
