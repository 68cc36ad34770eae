#include "engine/data/json.hpp"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

using Value = nlohmann::ordered_json;

struct Json::Document {
  Value root;
  std::string source;
};

namespace {

// Deeper documents would overflow the stack of the recursive readers.
constexpr int kDeepest = 200;

const Value& ValueAt(const void* pointer) {
  static const Value kNull;
  return pointer ? *static_cast<const Value*>(pointer) : kNull;
}

// Searched for only when something fails, so that reading carries no paths around.
std::optional<std::string> PathTo(const Value& from, const void* target) {
  if (&from == target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (const auto rest = PathTo(item.value(), target)) {
      return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
  }
  return std::nullopt;
}

bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
    const char c = text[i];
    if (c == '"') inString = !inString;
    if (inString) {
      if (c == '\\') ++i;
    } else {
      depth += static_cast<int>(c == '[' || c == '{') - static_cast<int>(c == ']' || c == '}');
    }
  }
  return depth > kDeepest;
}

std::string Prefixed(const std::string& source, std::string_view message) {
  return source.empty() ? std::string(message) : fmt::format("{}: {}", source, message);
}

std::string DumpValue(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

template <class Number>
std::string FloatText(Number number) {
  if (!std::isfinite(number)) return "null";
  std::string text = fmt::format("{}", number);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

Json::Json(std::shared_ptr<const Document> document, const void* value)
    : _document(std::move(document)), _value(value) {}

Json Json::Parse(std::string_view text, std::string source) {
  if (IsTooDeep(text)) throw JsonError(Prefixed(source, "nested too deeply"));
  auto document = std::make_shared<Document>();
  try {
    document->root = Value::parse(text);
  } catch (const Value::exception& error) {
    const std::string_view message = error.what();
    throw JsonError(Prefixed(source, message.substr(message.find(' ') + 1)));
  }
  document->source = std::move(source);
  return {document, &document->root};
}

Json::Kind Json::kind() const {
  const Value& value = ValueAt(_value);
  if (value.is_number_integer()) return Kind::Integer;
  if (value.is_number_float()) return Kind::Float;
  if (value.is_string()) return Kind::String;
  if (value.is_object()) return Kind::Object;
  if (value.is_array()) return Kind::Array;
  return value.is_boolean() ? Kind::Bool : Kind::Null;
}

void Json::Fail(std::string_view problem) const {
  if (!_document) throw JsonError(fmt::format("the value {}", problem));
  std::string path = PathTo(_document->root, _value).value_or("");
  if (path.starts_with('.')) path.erase(0, 1);
  throw JsonError(Prefixed(_document->source, fmt::format("{} {}", path.empty() ? "the document" : path, problem)));
}

void Json::Expect(Kind expected, std::string_view what) const {
  if (kind() != expected) Fail(fmt::format("is not {}", what));
}

bool Json::AsBool() const {
  Expect(Kind::Bool, "true or false");
  return ValueAt(_value).get<bool>();
}

std::int64_t Json::AsInteger() const {
  const Value& value = ValueAt(_value);
  if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) Fail("is out of range");
  if (value.is_number_integer()) return value.get<std::int64_t>();
  const double number = AsNumber();
  if (number != std::trunc(number)) Fail("is not a whole number");
  if (std::abs(number) >= 0x1p63) Fail("is out of range");
  return static_cast<std::int64_t>(number);
}

double Json::AsNumber() const {
  if (!IsNumber()) Fail("is not a number");
  return ValueAt(_value).get<double>();
}

const std::string& Json::AsString() const {
  Expect(Kind::String, "a text");
  return ValueAt(_value).get_ref<const std::string&>();
}

std::vector<Json> Json::Items() const {
  Expect(Kind::Array, "a list");
  std::vector<Json> items;
  items.reserve(ValueAt(_value).size());
  for (const Value& item : ValueAt(_value)) items.push_back({_document, &item});
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  Expect(Kind::Object, "an object");
  std::vector<std::pair<std::string, Json>> members;
  members.reserve(ValueAt(_value).size());
  for (const auto& [key, member] : ValueAt(_value).get_ref<const Value::object_t&>()) {
    members.emplace_back(key, Json(_document, &member));
  }
  return members;
}

std::optional<Json> Json::Find(std::string_view key) const {
  Expect(Kind::Object, "an object");
  const auto found = ValueAt(_value).find(key);
  return found == ValueAt(_value).end() ? std::nullopt : std::optional(Json(_document, &*found));
}

Json Json::At(std::string_view key) const {
  const auto found = Find(key);
  if (!found) Fail(fmt::format("has no \"{}\"", key));
  return *found;
}

std::string Json::Dump() const { return DumpValue(ValueAt(_value)); }

void JsonWriter::Raw(std::string_view json) {
  if (std::exchange(_needsComma, true)) _text += ',';
  _text += json;
}

void JsonWriter::Open(char bracket) {
  Raw({&bracket, 1});
  _needsComma = false;
}

void JsonWriter::Close(char bracket) {
  _text += bracket;
  _needsComma = true;
}

void JsonWriter::Key(std::string_view key) {
  String(key);
  _text += ':';
  _needsComma = false;
}

void JsonWriter::String(std::string_view text) {
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (!std::ranges::all_of(text, isPlain)) return Raw(DumpValue(text));
  Raw("\"");
  _text += text;
  _text += '"';
}

void JsonWriter::Integer(std::int64_t number) { Raw(fmt::format_int(number).c_str()); }
void JsonWriter::Float(float number) { Raw(FloatText(number)); }
void JsonWriter::Double(double number) { Raw(FloatText(number)); }

}  // namespace engine
