/*
 * Turns a record's list of fields into JSON text and back by running the same describe callback
 * against one of two visitors. Writing appends to an ordered document, so keys come out in the
 * order the record lists them; reading looks up each listed key in a parsed object. The shared
 * base sends the plain field overloads to a single Visit, while a nested record or list entry gets
 * a visitor of its own over the inner value. Both visitors hold references into the document, so
 * it has to outlive them.
 */
#include "framework/utils/json_record.h"

#include <cmath>
#include <limits>

#include "platform/log.h"
#include "services/outside_json.h"

namespace nine {
namespace {

using Json = nlohmann::ordered_json;
using DescribeEntry = std::function<void(size_t, RecordFields&)>;

bool Convert(const Json& json, bool& value) {
  if (json.is_boolean()) value = json.get<bool>();
  return json.is_boolean();
}

bool Convert(const Json& json, std::string& value) {
  if (json.is_string()) value = json.get<std::string>();
  return json.is_string();
}

// A whole number beyond the limits of int stops at them.
bool Convert(const Json& json, int& value) {
  if (!json.is_number()) return false;
  const double number = json.get<double>();
  // 3.0 is accepted as 3, while 3.5 is refused and leaves `value` alone.
  if (number != std::trunc(number)) return false;
  // Clamped as a double before the cast, because casting an out-of-range double to int is
  // undefined. 3000000000 becomes 2147483647.
  value = int(std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  return true;
}

bool Convert(const Json& json, float& value) {
  // The range is checked as a double, before narrowing: 1e39 is a valid double but too large for a
  // float, so it is refused rather than clamped as an int is.
  if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) return false;
  value = json.get<float>();
  return true;
}

template <class T>
bool Convert(const Json& json, std::vector<T>& values) {
  if (!json.is_array()) return false;
  // Converted aside and moved in at the end, so one bad entry keeps the whole old list: [1, "x"]
  // changes nothing in a list of ints.
  std::vector<T> converted(json.size());
  for (size_t i = 0; i < converted.size(); ++i) {
    if (!Convert(json[i], converted[i])) return false;
  }
  values = std::move(converted);
  return true;
}

// Sends every kind of plain field to the one template of `Derived`.
template <class Derived>
class PlainFields : public RecordFields {
 public:
  void Field(std::string_view key, bool& value) final { Self().Visit(key, value); }
  void Field(std::string_view key, int& value) final { Self().Visit(key, value); }
  void Field(std::string_view key, float& value) final { Self().Visit(key, value); }
  void Field(std::string_view key, std::string& value) final { Self().Visit(key, value); }
  void Field(std::string_view key, std::vector<int>& values) final { Self().Visit(key, values); }
  void Field(std::string_view key, std::vector<float>& values) final { Self().Visit(key, values); }
  void Field(std::string_view key, std::vector<std::string>& values) final { Self().Visit(key, values); }

 private:
  // The cast holds only while each subclass passes itself as `Derived`, as Reader and Writer do.
  Derived& Self() { return static_cast<Derived&>(*this); }
};

class Reader final : public PlainFields<Reader> {
 public:
  explicit Reader(const Json& object) : object(object) {}

  template <class T>
  void Visit(std::string_view key, T& value) {
    const Json* field = Find(key);
    if (field && !Convert(*field, value)) LogWarning("Field \"{}\" has the wrong type and is ignored", key);
  }

 private:
  const Json* Find(std::string_view key) const {
    const auto found = object.find(key);
    // On a value that is not an object, `find` gives `end()`. A nested record whose JSON is a
    // plain 5 therefore finds no key and keeps its fields.
    return found == object.end() ? nullptr : &*found;
  }

  void Nested(std::string_view key, const Describer& describe) override {
    const Json* field = Find(key);
    if (!field) return;
    Reader nested(*field);
    describe(nested);
  }

  void NestedList(std::string_view key, size_t, const DescribeEntry& describe) override {
    const Json* field = Find(key);
    if (!field || !field->is_array()) return;
    // The count passed in is ignored, because the text decides how many entries are visited. The
    // record's callback appends when the index equals its size, so the indexes must rise one by
    // one. Entries beyond the end of a shorter JSON list stay: two read over three leave the
    // third.
    for (size_t i = 0; i < field->size(); ++i) {
      Reader entry((*field)[i]);
      describe(i, entry);
    }
  }

  const Json& object;
};

class Writer final : public PlainFields<Writer> {
 public:
  explicit Writer(Json& json) : object((json = Json::object()).get_ref<Json::object_t&>()) {}

  // Appends without the search for a duplicate key, which would be most of the cost of a save.
  template <class T>
  Json& Visit(std::string_view key, const T& value) {
    // The reference stays good only until the next append to this same object, which may move its
    // entries. Each key must be listed once, since a repeated one would be written twice.
    return object.emplace_back(key, value).second;
  }

 private:
  void Nested(std::string_view key, const Describer& describe) override {
    // The slot starts as null and the nested Writer turns it into an object, so a record without
    // fields is written as {}. Nested fields go into that inner object, so the slot does not move
    // meanwhile.
    Writer nested(Visit(key, nullptr));
    describe(nested);
  }

  void NestedList(std::string_view key, size_t count, const DescribeEntry& describe) override {
    Json& list = Visit(key, Json::array());
    for (size_t i = 0; i < count; ++i) {
      Writer entry(list.emplace_back());
      describe(i, entry);
    }
  }

  Json::object_t& object;
};

}  // namespace

std::string WriteJsonObject(const RecordFields::Describer& describe) {
  Json json;
  Writer writer(json);
  describe(writer);
  // Written on one line. Bytes that are not valid UTF-8 are replaced, where the default handler
  // would throw and lose the whole text.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadJsonObject(std::string_view text, const RecordFields::Describer& describe) {
  const Json json = ParseOutsideJson(text);
  if (!json.is_object()) return false;
  Reader reader(json);
  describe(reader);
  return true;
}

}  // namespace nine
