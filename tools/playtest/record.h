// A back door to the player's record, by the field names of the save file.
#pragma once

#include <string>
#include <string_view>

namespace nine::playtest {

// As JSON.
std::string RecordText();

// SetRecordField("Coin", "500") writes and saves. Throws a Failure if the record has no such field, or the
// field cannot hold that value.
void SetRecordField(std::string_view key, std::string_view json);

}  // namespace nine::playtest
