// The names of an enum's members, for enums declared with BOOST_DESCRIBE_ENUM.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The number, as text, for a value that has no name.
template <class Enum>
std::string EnumName(Enum value) {
  const char* name = nullptr;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
    if (!name && member.value == value) name = member.name;
  });
  return name ? name : std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  std::optional<Enum> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
    if (name == member.name) found = member.value;
  });
  return found;
}

template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&](auto member) { values.push_back(member.value); });
  return values;
}

}  // namespace engine
