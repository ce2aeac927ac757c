// Plain records to and from JSON text, for data that comes from outside the game: saves and remote values.
// Reading is forgiving, unlike the reading of scenes: a field that is absent or of the wrong type is left as
// it was, and unknown keys are ignored.
//
//   struct Gift {
//     int coins = 0;
//     void Describe(RecordFields& fields) { fields.Field("Coins", coins); }
//   };
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nine {

class RecordFields;

template <class T>
concept JsonRecord = requires(T record, RecordFields& fields) { record.Describe(fields); };

// What a record lists its fields to, in the order in which they are written.
class RecordFields {
 public:
  using Describer = std::function<void(RecordFields&)>;

  virtual void Field(std::string_view key, bool& value) = 0;
  virtual void Field(std::string_view key, int& value) = 0;
  virtual void Field(std::string_view key, float& value) = 0;
  virtual void Field(std::string_view key, std::string& value) = 0;
  virtual void Field(std::string_view key, std::vector<int>& values) = 0;
  virtual void Field(std::string_view key, std::vector<float>& values) = 0;
  virtual void Field(std::string_view key, std::vector<std::string>& values) = 0;

  template <JsonRecord Record>
  void Field(std::string_view key, Record& record) {
    Nested(key, [&](RecordFields& fields) { record.Describe(fields); });
  }

  template <JsonRecord Record>
  void Field(std::string_view key, std::vector<Record>& records) {
    NestedList(key, records.size(), [&](size_t index, RecordFields& fields) {
      if (index == records.size()) records.emplace_back();
      records[index].Describe(fields);
    });
  }

 protected:
  ~RecordFields() = default;

  virtual void Nested(std::string_view key, const Describer& describe) = 0;
  virtual void NestedList(std::string_view key, size_t count,
                          const std::function<void(size_t, RecordFields&)>& describe) = 0;
};

std::string WriteJsonObject(const RecordFields::Describer& describe);
bool ReadJsonObject(std::string_view text, const RecordFields::Describer& describe);

template <JsonRecord Record>
std::string ToJson(const Record& record) {
  // One list of fields serves both ways, and writing changes none of them.
  return WriteJsonObject([&](RecordFields& fields) { const_cast<Record&>(record).Describe(fields); });
}

// Reads over `record`. False, with `record` untouched, unless the text is a JSON object.
template <JsonRecord Record>
bool FromJson(std::string_view text, Record& record) {
  return ReadJsonObject(text, [&](RecordFields& fields) { record.Describe(fields); });
}

}  // namespace nine
