// Short-lived things by key: coins, splats, bullets. A key is the file name of a prefab anywhere under
// prefabs/effects/, so a mode adds its own without touching a shared list.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/singletons/singleton.h"

namespace nine {

// The pool never reclaims anything by itself: whoever takes an item gives it back, or uses Show.
class ContentMgr final : public SceneSingleton<ContentMgr> {
 public:
  struct ContentType {
    void Describe(Fields& fields);

    std::string itemType;
    Prefab go;
  };

  void Describe(Fields& fields) override { fields.Optional("contents", contents); }

  // An unknown key gives nothing and is noted as missing.
  static Ref<Node> GetItem(std::string_view key);
  static Ref<Node> GetItem(std::string_view key, Vec2 position, std::optional<float> rotation = std::nullopt);
  // For a flight across the canvas, or anything else that must be under `parent` from its first moment.
  static Ref<Node> GetItemUnder(std::string_view key, Vec2 position, Ref<Node> parent);

  // After `delay` seconds of game time. An absent item is passed over.
  static void Despaw(Ref<Node> item, float delay = 0);

  // Takes an item and gives it back after `seconds`.
  static Ref<Node> Show(std::string_view key, Vec2 position, float seconds);

 private:
  static Ref<Node> Spawn(std::string_view key, std::optional<Vec2> position, Ref<Node> parent);

  // Keys whose prefab lies elsewhere or has another name. They come before the folder.
  std::vector<ContentType> contents;
};

}  // namespace nine
