#include "common/json_value.h"

#include <optional>

#include "common/json_reading.h"

namespace gridvane {
namespace {

constexpr int kMaxDepth = 64;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Expected<JsonValue, std::string> Document() {
    JsonValue value;
    if (!Value(value, 0)) return Unexpected{error_};
    SkipBlanks();
    if (pos_ != text_.size()) return Unexpected{Fault("text after the end of the document")};
    return value;
  }

 private:
  std::string Fault(std::string_view what) { return "at offset " + std::to_string(pos_) + ": " + std::string(what); }
  bool Fail(std::string_view what) {
    error_ = Fault(what);
    return false;
  }

  void SkipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }
  bool Take(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool Value(JsonValue& value, int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    SkipBlanks();
    if (pos_ >= text_.size()) return Fail("a value is missing");
    const char c = text_[pos_];
    if (c == '{') return Object(value, depth);
    if (c == '[') return Array(value, depth);
    if (c == '"') {
      value.kind = JsonValue::Kind::String;
      return String(value.text);
    }
    if (c == '-' || IsDigit(c)) return Number(value);
    if (Word("true") || Word("false")) {
      value.kind = JsonValue::Kind::Bool;
      value.boolean = c == 't';
      return true;
    }
    if (Word("null")) return true;
    return Fail("no JSON value here");
  }

  bool String(std::string& out) {
    // The literal's end is found here; its escapes are read by the one
    // reader of string literals.
    const std::size_t start = pos_++;
    while (pos_ < text_.size() && text_[pos_] != '"') pos_ += text_[pos_] == '\\' ? 2 : 1;
    if (pos_ >= text_.size()) {
      pos_ = start;
      return Fail("a string is not closed");
    }
    ++pos_;
    auto parsed = ParseJsonString(text_.substr(start, pos_ - start));
    if (!parsed) {
      pos_ = start;
      return Fail("a string holds a control character or a bad escape");
    }
    out = std::move(*parsed);
    return true;
  }

  bool Number(JsonValue& value) {
    const std::size_t start = pos_;
    auto digits = [this] {
      const std::size_t from = pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
      return pos_ > from;
    };
    if (text_[pos_] == '-') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '0') {
      ++pos_;
    } else if (!digits()) {
      return Fail("a number has no digits");
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      if (!digits()) return Fail("a number's fraction has no digits");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!digits()) return Fail("a number's exponent has no digits");
    }
    value.kind = JsonValue::Kind::Number;
    value.text = std::string(text_.substr(start, pos_ - start));
    return true;
  }

  bool Array(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::Array;
    ++pos_;
    if (Take(']')) return true;
    do {
      JsonValue item;
      if (!Value(item, depth + 1)) return false;
      value.items.push_back(std::move(item));
    } while (Take(','));
    return Take(']') || Fail("an array is not closed with ']'");
  }

  bool Object(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::Object;
    ++pos_;
    if (Take('}')) return true;
    do {
      SkipBlanks();
      if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("an object's key is missing");
      const std::size_t keyAt = pos_;
      std::string key;
      if (!String(key)) return false;
      if (value.Find(key)) {
        pos_ = keyAt;
        return Fail("the key \"" + key + "\" is given twice");
      }
      if (!Take(':')) return Fail("':' is missing after a key");
      JsonValue member;
      if (!Value(member, depth + 1)) return false;
      value.members.emplace_back(std::move(key), std::move(member));
    } while (Take(','));
    return Take('}') || Fail("an object is not closed with '}'");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

JsonValue::JsonValue() = default;

const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const auto& [name, member] : members) {
    if (name == key) return &member;
  }
  return nullptr;
}

Expected<JsonValue, std::string> ParseJson(std::string_view text) { return Reader(text).Document(); }

const char* JsonKindName(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Bool: return "true or false";
    case JsonValue::Kind::Number: return "a number";
    case JsonValue::Kind::String: return "a string";
    case JsonValue::Kind::Array: return "an array";
    case JsonValue::Kind::Object: return "an object";
  }
  return "";
}

}  // namespace gridvane
