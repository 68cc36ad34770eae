// The one reader and writer of records: any struct declared with BOOST_DESCRIBE_STRUCT, by field name and in order.
// Fields may be numbers, texts, enums (read by name or number, written as numbers), vectors, arrays, maps by text,
// optionals, colours, Vec2, Vec3, `Json` and other records. A type with a `ReadFrom(const Json&)` reads itself.
#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/data/enum_names.hpp"
#include "engine/data/json.hpp"
#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/services/services.hpp"

namespace engine {

// Walks a type's fields at compile time to read it from a Json value or to write it as JSON text.
// ReadInto and WriteValue each pick one branch by the type and call themselves for what lies
// inside. ReadRecord starts from a default-made value; FromJson, TryFromJson and LoadRecord parse
// first and then go through it. The enum says whether a member that matches no field is passed
// over or refused, and ReadInto hands that choice down to nested records.
enum class UnknownFields : bool { Ignore, Refuse };

namespace detail {

template <class T, template <class...> class Generic>
inline constexpr bool kIsA = false;
template <template <class...> class Generic, class... Args>
inline constexpr bool kIsA<Generic<Args...>, Generic> = true;

template <class T>
concept FixedList = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
                    std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

// Counts entries by size, so it needs a type that holds its entries and no padding: 12 bytes of
// 4-byte entries make 3.
template <FixedList T>
inline constexpr int kFixedLength = sizeof(T) / sizeof(typename T::value_type);

// Private and inherited members are visited too, so describing a field is enough to have it read
// and written.
template <class Record, class Visit>
void ForEachField(Visit&& visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<Record, mod_any_access | mod_inherited>>(visit);
}

}  // namespace detail

// Members that are missing or null keep what `value` holds. Throws `JsonError`, possibly with `value` half read.
template <class T>
void ReadInto(const Json& json, T& value, UnknownFields unknown = UnknownFields::Ignore) {
  // Comes before the test for null, because a Json field can hold a null itself.
  if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if (json.kind() == Json::Kind::Null) {
    return;
  } else if constexpr (requires { value.ReadFrom(json); }) {
    // Null has been dealt with above, and unknown is not handed on: the type decides for itself.
    value.ReadFrom(json);
  } else if constexpr (std::same_as<T, bool>) {
    // Must stand before the integers, as bool is one of them; a number other than 0 counts as
    // true.
    value = json.IsNumber() ? json.AsNumber() != 0 : json.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    // 300 for a std::uint8_t is refused here instead of being cut to 44.
    if (!std::in_range<T>(json.AsInteger())) json.Fail("is out of range");
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::is_floating_point_v<T>) {
    if (std::abs(json.AsNumber()) > std::numeric_limits<T>::max()) json.Fail("is out of range");
    value = static_cast<T>(json.AsNumber());
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (std::same_as<T, Color>) {
    const auto color = Color::Parse(json.AsString());
    if (!color) json.Fail("is not a colour");
    value = *color;
  } else if constexpr (std::is_enum_v<T>) {
    // A number is checked against the underlying type only, so one that no member has is kept as
    // it is.
    if (json.IsNumber()) {
      std::underlying_type_t<T> number{};
      ReadInto(json, number);
      value = static_cast<T>(number);
    } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      const auto named = EnumFromName<T>(json.AsString());
      if (!named) json.Fail("has no member \"" + json.AsString() + "\"");
      value = *named;
    } else {
      json.Fail("is not a number");
    }
  } else if constexpr (detail::kIsA<T, std::optional>) {
    // A null returned earlier, so an empty optional stays empty; otherwise emplace drops the old
    // content and reading starts from a new default.
    ReadInto(json, value.emplace(), unknown);
  } else if constexpr (detail::kIsA<T, std::vector>) {
    value.clear();
    for (const Json& item : json.Items()) {
      // A null entry leaves the element at its default and still takes its place: [1,null,3] gives
      // 1, 0, 3.
      typename T::value_type element{};
      ReadInto(item, element, unknown);
      value.push_back(std::move(element));
    }
  } else if constexpr (detail::kIsA<T, std::map>) {
    value.clear();
    for (const auto& [key, member] : json.Members()) ReadInto(member, value[key], unknown);
  } else if constexpr (detail::FixedList<T>) {
    const auto items = json.Items();
    constexpr int kLength = detail::kFixedLength<T>;
    if (std::ssize(items) != kLength) json.Fail("needs " + std::to_string(kLength) + " entries");
    for (int i = 0; i < kLength; ++i) ReadInto(items[i], value[i], unknown);
  } else {
    for (const auto& [key, member] : json.Members()) {
      bool known = false;
      detail::ForEachField<T>([&](auto field) {
        if (key != field.name) return;
        known = true;
        ReadInto(member, value.*field.pointer, unknown);
      });
      // Failing on the member, not on the record, puts the unknown name into the path of the
      // error.
      if (!known && unknown == UnknownFields::Refuse) member.Fail("is not a known field");
    }
  }
}

template <class T>
void WriteValue(JsonWriter& out, const T& value) {
  if constexpr (std::same_as<T, Json>) {
    out.Raw(value.Dump());
  } else if constexpr (std::same_as<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    // Enums go out by number, so renaming a member leaves saved text readable while renumbering
    // changes what it means.
    out.Integer(static_cast<std::int64_t>(value));
  } else if constexpr (std::same_as<T, float>) {
    out.Float(value);
  } else if constexpr (std::same_as<T, double>) {
    out.Double(value);
  } else if constexpr (std::same_as<T, std::string>) {
    out.String(value);
  } else if constexpr (std::same_as<T, Color>) {
    out.String(value.ToHex());
  } else if constexpr (detail::kIsA<T, std::optional>) {
    value ? WriteValue(out, *value) : out.Raw("null");
  } else if constexpr (detail::kIsA<T, std::vector>) {
    out.BeginArray();
    // The named type turns the proxy of a std::vector<bool> into a real bool, which then takes the
    // branch for bool.
    for (const typename T::value_type& item : value) WriteValue(out, item);
    out.EndArray();
  } else if constexpr (detail::FixedList<T>) {
    out.BeginArray();
    for (int i = 0; i < detail::kFixedLength<T>; ++i) WriteValue(out, value[i]);
    out.EndArray();
  } else {
    const auto writeMember = [&out](std::string_view key, const auto& member) {
      out.Key(key);
      WriteValue(out, member);
    };
    out.BeginObject();
    if constexpr (detail::kIsA<T, std::map>) {
      for (const auto& [key, member] : value) writeMember(key, member);
    } else {
      detail::ForEachField<T>([&](auto field) { writeMember(field.name, value.*field.pointer); });
    }
    out.EndObject();
  }
}

template <class T>
T ReadRecord(const Json& json, UnknownFields unknown = UnknownFields::Ignore) {
  T value{};
  ReadInto(json, value, unknown);
  return value;
}

// Throws `JsonError`.
template <class T>
T FromJson(std::string_view text, std::string source = {}) {
  const Json json = Json::Parse(text, std::move(source));
  // ReadInto keeps the defaults on null, so a text of just null would otherwise pass as a full
  // record.
  if (json.kind() == Json::Kind::Null) json.Fail("is null");
  return ReadRecord<T>(json);
}

// Turns just JsonError into an empty result; other exceptions pass through. The problem is written
// on failure only, and its pointer may be null.
template <class T>
std::optional<T> TryFromJson(std::string_view text, std::string* problem = nullptr) {
  try {
    return FromJson<T>(text);
  } catch (const JsonError& error) {
    if (problem) *problem = error.what();
    return std::nullopt;
  }
}

template <class T>
std::string ToJson(const T& value) {
  JsonWriter out;
  WriteValue(out, value);
  return out.text();
}

// A shipped file, read strictly: errors name the file and the field.
template <class T>
T LoadRecord(const std::string& assetPath) {
  return ReadRecord<T>(Json::Parse(services().assets.Read(assetPath), assetPath), UnknownFields::Refuse);
}

}  // namespace engine
