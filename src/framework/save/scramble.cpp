/*
 * Turns text into Base64 of its bytes XORed with the device's identifier, and back again. Both
 * directions share SimpleEncrypt, because the XOR is its own inverse: one scrambles and then
 * encodes, the other decodes and then unscrambles. Text written under one identifier therefore
 * does not read back under a different one.
 */
#include "framework/save/scramble.h"

#include <optional>

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/device_id.h"

namespace nine::inline Lattix {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char byte : bytes) {
    bits = bits << 8 | uint8_t(byte);
    // Digits already written stay in the higher bits, and the mask drops them. "M" is 01001101:
    // its top six bits, 19, give T, and two bits stay over.
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Digits[bits >> (bitCount - 6) & 63];
  }
  // Fills the last digit up with zero bits: the 01 left from "M" becomes 010000, or 16, for
  // "TQ==".
  if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // A third '=' would stay in the text and fail the digit lookup below.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  std::string bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char digit : text) {
    const size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | uint32_t(value);
    for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += char(bits >> (bitCount - 8));
  }
  return bytes;
}

}  // namespace

std::string Utility::GetSavePath() { return DataFolder() + "/"; }

const std::string& Utility::GetUDID() { return PerRun<DeviceIdentity>().Id(); }

void SimpleEncrypt(std::string& data) {
  const std::string& key = Utility::GetUDID();
  for (size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % key.size()];
}

std::string StringToEncryptBase64(std::string data) {
  SimpleEncrypt(data);
  return ToBase64(data);
}

std::string EncryptBase64ToString(std::string_view text) {
  std::optional<std::string> data = FromBase64(text);
  if (!data) {
    LogError("The text is not valid Base64");
    return "";
  }
  SimpleEncrypt(*data);
  return *data;
}

}  // namespace nine::inline Lattix
