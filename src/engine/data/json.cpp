/*
 * Turns text into a tree of values that small Json handles share, and writes values back as text.
 * Parse first measures the depth, then lets the library's reader feed Builder, and returns a
 * handle on the root. Items, Members and Find make further handles that point into the same
 * document and keep it alive. A read of the wrong kind ends in Fail, which works out the path to
 * the value only then. JsonWriter stands apart: it appends to one string, and a single flag tells
 * whether the next item needs a comma.
 */
#include "engine/data/json.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace engine {

using Value = nlohmann::ordered_json;

namespace {

// Where a value sits in its container: under a key of an object, or at an index of a list.
struct Step {
  // A null key means an entry of a list, for which index counts. Both pointers borrow from the
  // document, so it must not change after parsing.
  const Value* parent = nullptr;
  const std::string* key = nullptr;
  std::size_t index = 0;
};

}  // namespace

struct Json::Document {
  Value root;
  std::string source;
  // Built at the first failure, so that reading carries no paths around and a document with many faults is still
  // walked only once.
  mutable std::once_flag indexed;
  mutable std::unordered_map<const Value*, Step> steps;
};

namespace {

// Deeper documents would overflow the stack of the recursive readers.
constexpr int kDeepest = 200;

// A default-made Json has no pointer and reads as null here, so kind() needs no case of its own
// for it.
const Value& ValueAt(const void* pointer) {
  static const Value kNull;
  return pointer ? *static_cast<const Value*>(pointer) : kNull;
}

// The address of a value serves as its identity. The root gets no entry, which is what ends the
// climb in Fail. The recursion goes as deep as the document, which IsTooDeep has bounded before.
void IndexSteps(const Value& parent, std::unordered_map<const Value*, Step>& steps) {
  if (parent.is_object()) {
    for (const auto& [key, member] : parent.get_ref<const Value::object_t&>()) {
      steps.emplace(&member, Step{.parent = &parent, .key = &key});
      IndexSteps(member, steps);
    }
  } else if (parent.is_array()) {
    const auto& items = parent.get_ref<const Value::array_t&>();
    for (std::size_t i = 0; i < items.size(); ++i) {
      steps.emplace(&items[i], Step{.parent = &parent, .index = i});
      IndexSteps(items[i], steps);
    }
  }
}

// Counts brackets outside strings and leaves it to the parser to check that they match. 200 open
// lists pass; the 201st stops the loop.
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

// Builds the document as the library's own reader does, except that it finds a repeated key through an index of
// each open object rather than by searching the object, which made reading an object quadratic in its size. As with
// that reader, a repeated key's last value stands.
class Builder {
 public:
  explicit Builder(Value& root) : _root(root) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Value::number_integer_t value) { return Add(value); }
  bool number_unsigned(Value::number_unsigned_t value) { return Add(value); }
  bool number_float(Value::number_float_t value, const std::string& /*text*/) { return Add(value); }
  bool string(Value::string_t& value) { return Add(std::move(value)); }
  bool binary(Value::binary_t& value) { return Add(Value::binary(std::move(value))); }
  bool start_object(std::size_t /*size*/) { return Open(Value::object()); }
  bool key(Value::string_t& key) {
    _key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t /*size*/) { return Open(Value::array()); }
  bool end_array() { return Close(); }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    // Stored before the throw, because Parse reads both from the builder in its handler; the
    // builder is declared outside the try block for that.
    stoppedAt = position;
    lastRead = token;
    throw error;
  }

  // How far the library read, and what it shows of the text that it read last.
  std::size_t stoppedAt = 0;
  std::string lastRead;

 private:
  // An object or list that has begun and not ended. The pointer into its parent stays good because
  // only the innermost container grows, so the parent's vector cannot reallocate until this one is
  // closed.
  struct Container {
    Value* value;
    std::unordered_map<std::string, std::size_t> keys;
  };

  Value* Place(Value value) {
    if (_open.empty()) {
      _root = std::move(value);
      return &_root;
    }
    Container& top = _open.back();
    if (top.value->is_array()) {
      auto& items = top.value->get_ref<Value::array_t&>();
      items.push_back(std::move(value));
      return &items.back();
    }
    // The object's own insertion would search it for the key first.
    auto& members = static_cast<std::vector<Value::object_t::value_type>&>(top.value->get_ref<Value::object_t&>());
    // A repeated key keeps its first position but takes the last value: {"a":1,"b":2,"a":3} gives
    // a = 3, then b = 2. try_emplace copies the key, which leaves _key whole for the move below.
    const auto [known, isNew] = top.keys.try_emplace(_key, members.size());
    if (!isNew) {
      members[known->second].second = std::move(value);
      return &members[known->second].second;
    }
    members.emplace_back(std::move(_key), std::move(value));
    return &members.back().second;
  }

  bool Add(Value value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Value container) {
    // Place runs before the push, so the container lands in its parent and not in itself.
    _open.push_back({Place(std::move(container)), {}});
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  Value& _root;
  std::vector<Container> _open;
  std::string _key;
};

// The library shows each control character of the text that it read last as "<U+0009>".
std::string ShownByLibrary(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) <= 0x1FU) {
      fmt::format_to(std::back_inserter(shown), "<U+{:04X}>", static_cast<unsigned char>(c));
    } else {
      shown += c;
    }
  }
  return shown;
}

// The library's message quotes the text that it read last. A line shows those bytes as they are, and escapes them
// once with the rest of it.
std::string WithBytesRead(std::string message, std::string_view text, std::size_t stoppedAt, std::string_view shown) {
  const std::string quoted = fmt::format("; last read: '{}'", shown);
  const std::size_t at = message.rfind(quoted);
  if (at == std::string::npos) return message;
  // They end where it stopped; as many are taken as make what it showed.
  const std::size_t end = std::min(stoppedAt, text.size());
  std::size_t begin = end;
  constexpr std::size_t kShownControl = std::string_view("<U+0009>").size();
  // Walks back from the stopping point until the bytes would fill what was shown: for a quote and
  // a tab, shown as 9 characters, the tab counts 8 and the quote 1, so 2 bytes are taken.
  for (std::size_t length = 0; length < shown.size() && begin > 0;) {
    length += static_cast<unsigned char>(text[--begin]) <= 0x1FU ? kShownControl : 1;
  }
  const std::string_view read = text.substr(begin, end - begin);
  // If those bytes do not come out as the library showed them, the count has missed and its
  // message stays as it is.
  if (ShownByLibrary(read) != shown) return message;
  return message.replace(at, quoted.size(), fmt::format("; last read: '{}'", read));
}

std::string Prefixed(const std::string& source, std::string_view message) {
  return source.empty() ? std::string(message) : fmt::format("{}: {}", source, message);
}

// Bytes that are not UTF-8 become the replacement character; the library's default would throw
// instead.
std::string DumpValue(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

template <class Number>
std::string FloatText(Number number) {
  if (!std::isfinite(number)) return "null";
  std::string text = fmt::format("{}", number);
  // Keeps a whole float a float when it is read back: 1 is written as 1.0, while 1e+20 already
  // reads as one.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

Json::Json(std::shared_ptr<const Document> document, const void* value)
    : _document(std::move(document)), _value(value) {}

Json Json::Parse(std::string_view text, std::string source) {
  if (IsTooDeep(text)) throw JsonError(Prefixed(source, "nested too deeply"));
  auto document = std::make_shared<Document>();
  Builder builder(document->root);
  try {
    Value::sax_parse(text, &builder);
  } catch (const Value::exception& error) {
    const std::string_view message = error.what();
    // Drops the library's bracketed error id, which ends at the first space.
    const std::string told(message.substr(message.find(' ') + 1));
    throw JsonError(Prefixed(source, WithBytesRead(told, text, builder.stoppedAt, builder.lastRead)));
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
  // Several handles, perhaps on different threads, can fail on one document; the index is built
  // once for all of them.
  std::call_once(_document->indexed, [this] { IndexSteps(_document->root, _document->steps); });
  std::vector<const Step*> steps;
  // Climbs from the value to the root, so the steps come innermost first and are read in reverse
  // below: field name of entry 2 under items gives "items[2].name".
  for (auto found = _document->steps.find(static_cast<const Value*>(_value)); found != _document->steps.end();
       found = _document->steps.find(found->second.parent)) {
    steps.push_back(&found->second);
  }
  std::string path;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    path += (*step)->key ? (path.empty() ? "" : ".") + *(*step)->key : fmt::format("[{}]", (*step)->index);
  }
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
  // Tested first, since get<std::int64_t>() would turn 9223372036854775808 into a negative number.
  if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) Fail("is out of range");
  if (value.is_number_integer()) return value.get<std::int64_t>();
  const double number = AsNumber();
  if (number != std::trunc(number)) Fail("is not a whole number");
  // 2^63 is the first double above the range of the type, and casting it would be undefined.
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

// A member that is present but null is found, as a Json of kind Null; only an absent key gives
// nothing. The library searches an ordered object from its start, so Members suits reading a large
// one in full.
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
  // A comma goes in front of an item once another stands before it. For {"a":1,"b":2} the brace
  // and each key clear the flag and the value 1 sets it, so just the key b gets a comma. Nothing
  // here checks that brackets balance.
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
  // Printable ASCII without quotes or backslashes needs no escaping and skips the library; all
  // other text goes through it.
  if (!std::ranges::all_of(text, isPlain)) return Raw(DumpValue(text));
  Raw("\"");
  _text += text;
  _text += '"';
}

void JsonWriter::Integer(std::int64_t number) { Raw(fmt::format_int(number).c_str()); }
// Formatted as a float, not widened: 0.1F gives 0.1, where the same number as a double would give
// 0.10000000149011612.
void JsonWriter::Float(float number) { Raw(FloatText(number)); }
void JsonWriter::Double(double number) { Raw(FloatText(number)); }

}  // namespace engine
