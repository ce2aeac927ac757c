// The names of types and enumerators as the source spells them, so that data can use them with no table to
// keep in step.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace nine {
namespace detail {

// The last name in a signature such as "f() [T = nine::Camera]". A value with no enumerator reads "(E)7".
constexpr std::string_view LastName(std::string_view signature) {
  signature.remove_suffix(1);
  const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
  return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
  return LastName(__PRETTY_FUNCTION__);
}

}  // namespace detail

// Without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
  return detail::LastName(__PRETTY_FUNCTION__);
}

// The names of an enum class by value, empty where there is none. Covers values from 0 to 127.
template <class Enum>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{detail::EnumeratorName<Enum(Values)>()...};
}(std::make_integer_sequence<int, 128>());

template <class Enum>
  requires std::is_enum_v<Enum>
constexpr std::string_view NameOf(Enum value) {
  return size_t(value) < kEnumNames<Enum>.size() ? kEnumNames<Enum>[size_t(value)] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view name) {
  for (size_t value = 0; value < kEnumNames<Enum>.size() && !name.empty(); ++value) {
    if (kEnumNames<Enum>[value] == name) return Enum(value);
  }
  return std::nullopt;
}

}  // namespace nine
