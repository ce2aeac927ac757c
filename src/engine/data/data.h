// A value in a content file (JSON with comments) that knows where it stands, so that every complaint about it
// names the file, the node and the field.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/names.h"
#include "platform/geometry.h"

namespace nine {

class Node;

// Content that is broken. The message says where and why.
struct DataError : std::runtime_error {
  using runtime_error::runtime_error;
};

class Data {
 public:
  // What node paths in this value start from: the node it describes and the top node of its file.
  struct Scope {
    Node* self = nullptr;
    Node* top = nullptr;
  };

  // A value that is not there.
  Data() = default;

  // `file` is only for messages. Throws DataError.
  static Data Parse(std::string_view text, std::string file);

  explicit operator bool() const { return value != nullptr; }
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  // The member of that name, which may not be there. These three throw if this is of another kind.
  Data operator[](std::string_view key) const;
  std::vector<std::pair<std::string_view, Data>> Members() const;  // In file order.
  std::vector<Data> Items() const;

  // Lives as long as any Data of this file.
  std::string_view Text() const;

  // Any type for which there is a Read, below or beside the type.
  template <class T>
  T As() const {
    T result{};
    Read(*this, result);
    return result;
  }

  // "scenes/Gallery.json: Field/Ball/Body/mass".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view why) const;

  const Scope& GetScope() const { return scope; }
  Data InScope(Scope scope) const;

  // For the rare reader that needs the raw value. It must be there.
  const nlohmann::ordered_json& Json() const { return *value; }

 private:
  struct Document;
  Data With(const nlohmann::ordered_json* inner) const;

  std::shared_ptr<const Document> document;
  const nlohmann::ordered_json* value = nullptr;
  Scope scope;
};

void Read(const Data& data, bool& out);
void Read(const Data& data, int& out);
void Read(const Data& data, float& out);
void Read(const Data& data, double& out);
void Read(const Data& data, std::string& out);
void Read(const Data& data, Vec2& out);   // [x, y], or one number for both.
void Read(const Data& data, Rect& out);   // [left, bottom, right, top].
void Read(const Data& data, Color& out);  // "#rrggbb", "#rrggbbaa" or a name of the palette.
inline void Read(const Data& data, Data& out) { out = data; }

// Which of `names` the text is. Case and hyphens do not count: "out-back" is OutBack.
int ReadChoice(const Data& data, std::span<const std::string_view> names);

template <class Enum>
  requires std::is_enum_v<Enum>
void Read(const Data& data, Enum& out) {
  out = Enum(ReadChoice(data, kEnumNames<Enum>));
}

template <class T>
void Read(const Data& data, std::optional<T>& out) {
  out.reset();
  if (!data.IsNull()) out = data.As<T>();
}

template <class T>
void Read(const Data& data, std::vector<T>& out) {
  out.clear();
  for (const Data& item : data.Items()) out.push_back(item.As<T>());
}

template <class T, size_t Count>
void Read(const Data& data, std::array<T, Count>& out) {
  const std::vector<Data> items = data.Items();
  if (items.size() != Count) data.Fail("expected a list of " + std::to_string(Count));
  for (size_t i = 0; i < Count; ++i) Read(items[i], out[i]);
}

template <class T, class Order>
void Read(const Data& data, std::map<std::string, T, Order>& out) {
  out.clear();
  for (const auto& [key, member] : data.Members()) Read(member, out[std::string(key)]);
}

}  // namespace nine
