// A parsed JSON value that knows where in its document it is, and a writer of compact JSON text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Cheap to copy. Asking for the wrong kind throws a `JsonError` that names the field.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

  Json() = default;
  // `source` starts every error text: a file name or a key.
  static Json Parse(std::string_view text, std::string source = {});

  Kind kind() const;
  bool IsNumber() const { return kind() == Kind::Integer || kind() == Kind::Float; }
  bool AsBool() const;
  // Also takes a float with no fraction.
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  std::vector<Json> Items() const;
  // In the document's order.
  std::vector<std::pair<std::string, Json>> Members() const;
  std::optional<Json> Find(std::string_view key) const;
  Json At(std::string_view key) const;

  std::string Dump() const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  Json(std::shared_ptr<const Document> document, const void* value);
  void Expect(Kind expected, std::string_view what) const;

  std::shared_ptr<const Document> _document;
  const void* _value = nullptr;
};

class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  void String(std::string_view text);
  void Integer(std::int64_t number);
  void Float(float number);
  void Double(double number);
  void Bool(bool value) { Raw(value ? "true" : "false"); }
  void Raw(std::string_view json);

  const std::string& text() const { return _text; }

 private:
  void Open(char bracket);
  void Close(char bracket);

  std::string _text;
  bool _needsComma = false;
};

}  // namespace engine
