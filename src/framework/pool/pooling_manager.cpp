/*
 * Hands out ready-made nodes from two shelves, one for effects and one for objects. Stock makes
 * the copies, first at start and later whenever Take finds no free one, so a shelf grows with
 * demand. Switching a copy on lends it and switching it off gives it back: the active flag is the
 * only record of the loan.
 */
#include "framework/pool/pooling_manager.h"

namespace nine {

void PoolingInfo::Describe(Fields& fields) {
  fields.Optional("prefabType", prefabType);
  fields.Optional("namePrefab", namePrefab);
  fields.Required("prefab", prefab);
  fields.Optional("countStartSpawn", countStartSpawn);
}

void PoolingManager::Describe(Fields& fields) {
  fields.Optional("vfxPoolingInfo", effects.infos);
  fields.Optional("gameObjectPoolingInfo", objects.infos);
}

Ref<Node> PoolingManager::GetVFX(NamePrefabPool name, std::optional<Vec2> position, Ref<Node> parent) {
  return Take(effects, name, position, parent);
}

Ref<Node> PoolingManager::GetObject(NamePrefabPool name, std::optional<Vec2> position, Ref<Node> parent) {
  return Take(objects, name, position, parent);
}

Routine PoolingManager::DisableObjectWithTime(Ref<Node> object, float time) {
  co_await Seconds(time);
  // The node may have been destroyed during the wait.
  if (object) object->SetActive(false);
}

void PoolingManager::DisableAllObject() {
  StopRoutines();
  for (Shelf* shelf : {&effects, &objects}) std::erase(shelf->copies, nullptr);
  // Goes by the manager's own children, so a copy lent under another parent is left as it is.
  for (const Ref<Node>& child : node->Children()) child->SetActive(false);
}

void PoolingManager::OnStart() {
  for (Shelf* shelf : {&effects, &objects}) {
    for (const PoolingInfo& info : shelf->infos) {
      // An info whose type differs from the shelf's is not stocked here, though Take can still
      // find it by name.
      for (int i = 0; info.prefabType == shelf->type && i < info.countStartSpawn; ++i) Stock(*shelf, info);
    }
  }
}

Ref<Node> PoolingManager::Take(Shelf& shelf, NamePrefabPool name, std::optional<Vec2> position,
                               Ref<Node> parent) {
  const auto info = std::ranges::find(shelf.infos, name, &PoolingInfo::namePrefab);
  if (info == shelf.infos.end()) return nullptr;

  // Stock gives each copy its pool name, so a copy that is renamed is not found again.
  const auto free = std::ranges::find_if(shelf.copies, [&](const Ref<Node>& copy) {
    return copy && !copy->IsActive() && copy->name == NameOf(name);
  });
  const Ref<Node> copy = free != shelf.copies.end() ? *free : Stock(shelf, *info);
  // Without a position the parent is ignored too, and a reused copy stays where its last loan left
  // it.
  if (position) {
    copy->SetParent(parent ? parent : Ref(node));
    copy->SetPosition(*position);
  }
  // Comes last, so that the copy is already in its new place when it is switched on.
  copy->SetActive(true);
  return copy;
}

Ref<Node> PoolingManager::Stock(Shelf& shelf, const PoolingInfo& info) {
  return shelf.copies.emplace_back(&Instantiate(info.prefab, node, [&](Node& copy) {
    copy.name = NameOf(info.namePrefab);
    copy.SetActive(false);
  }));
}

}  // namespace nine
