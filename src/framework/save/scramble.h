// Where saves go and how they are scrambled. Scrambling discourages casual editing; it keeps no secret.
#pragma once

#include <string>
#include <string_view>

namespace nine::inline Lattix {

namespace Utility {

// The data folder, with a slash at the end.
std::string GetSavePath();
// The device's identifier.
const std::string& GetUDID();

}  // namespace Utility

// XOR with the device's identifier, repeated. Doing it again undoes it.
void SimpleEncrypt(std::string& data);

std::string StringToEncryptBase64(std::string data);
// Logs an error and gives the empty string if the text is not Base64.
std::string EncryptBase64ToString(std::string_view text);

}  // namespace nine::inline Lattix
