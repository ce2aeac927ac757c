// How a component, or any record with a `Describe(Fields&)`, lists what content files may set on it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/data/data.h"
#include "engine/scene/node.h"

namespace nine {

// A Ref field holds a node path. "/Field/Line" starts at the top node of the file it is written in, "." is
// the node itself and ".." its parent. Any other first name is looked for below the node, then in the whole
// file. A Ref field that the file leaves out is bound to the node below that bears the field's name; if there
// is no such node, a required one is bound to the component of its type on the node itself.
class Fields {
 public:
  // Later layers override earlier ones key by key, as an instance overrides its prefab.
  explicit Fields(std::vector<Data> layers) : layers(std::move(layers)) {}

  template <class T>
  void Optional(std::string_view key, T& field) {
    if (const Data value = Take(key)) Read(value, field);
  }

  template <class T>
  void Required(std::string_view key, T& field) {
    const Data value = Take(key);
    if (!value) FailAbsent(key);
    Read(value, field);
  }

  template <class T>
  void Optional(std::string_view key, Ref<T>& field) {
    if (const Data value = Take(key)) return Read(value, field);
    if (Node* namesake = Namesake(key)) field = Pick<T>(*namesake);
  }

  template <class T>
  void Required(std::string_view key, Ref<T>& field) {
    Optional(key, field);
    if (field) return;
    RefuseUnfitNamesake(key, TypeName<T>());
    if (!std::same_as<T, Node> && Self()) field = Pick<T>(*Self());
    if (!field) FailAbsent(key);
  }

  // The raw value, which may not be there. The key counts as known.
  Data Take(std::string_view key);

  // For a value that reads well but makes no sense.
  [[noreturn]] void Fail(std::string_view key, std::string_view why);

  // Throws on a key that nobody asked for.
  void RefuseUnknown() const;

  // The node itself, or its component of type T.
  template <class T>
  static Ref<T> Pick(Node& node) {
    if constexpr (std::same_as<T, Node>) {
      return &node;
    } else {
      return node.Get<T>();
    }
  }

 private:
  Node* Self() const { return layers.back().GetScope().self; }
  Node* Namesake(std::string_view key) const;
  void RefuseUnfitNamesake(std::string_view key, std::string_view wanted) const;
  [[noreturn]] void FailAbsent(std::string_view key) const;

  std::vector<Data> layers;
  std::vector<std::string> known;
};

// The node that a path in a content file leads to. Throws if there is none.
Node& ReadNode(const Data& path);

template <class T>
void Read(const Data& data, Ref<T>& out) {
  out = nullptr;
  if (data.IsNull()) return;
  out = Fields::Pick<T>(ReadNode(data));
  if (!out) data.Fail("that node has no " + std::string(TypeName<T>()));
}

template <class Record>
  requires requires(Record record, Fields fields) { record.Describe(fields); }
void Read(const Data& data, Record& out) {
  Fields fields({data});
  out.Describe(fields);
  fields.RefuseUnknown();
}

}  // namespace nine
