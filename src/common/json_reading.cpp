#include "common/json_reading.h"

#include <cstddef>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "common/json_text.h"

namespace gridvane {
namespace {

// A value may lie inside at most this many arrays and objects.
constexpr std::size_t kMaxDepth = 64;

// A pointer into the text that records how far the library has read it: the
// library's events carry no place, and a refused key or depth must name one.
class TrackedChar {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedChar(const char* at, const char** reached) : at_(at), reached_(reached) {}

  reference operator*() const { return *at_; }
  TrackedChar& operator++() {
    *reached_ = ++at_;
    return *this;
  }
  TrackedChar operator++(int) {
    TrackedChar before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackedChar& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** reached_;
};

// The library's account of a fault without its own prefix and place
// ("[json.exception.parse_error.101] parse error at line 1, column 5: ") and
// without the bytes it read last, which may be anything, invalid UTF-8 too.
std::string Description(const nlohmann::json::exception& fault, const std::string& lastRead) {
  std::string text = fault.what();
  const std::string echo = "; last read: '" + lastRead + "'";
  if (const auto at = text.find(echo); at != std::string::npos) text.erase(at, echo.size());
  if (const auto at = text.find("] "); at != std::string::npos) text.erase(0, at + 2);
  if (text.starts_with("parse error")) {
    if (const auto at = text.find(": "); at != std::string::npos) text.erase(0, at + 2);
  }
  return text;
}

// Builds the tree from the library's events, refusing a key given twice in
// one object and a value nested too deeply as soon as they are read.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // `reached` is where the library has read up to, kept by TrackedChar.
  TreeBuilder(const char* start, const char* const& reached) : start_(start), reached_(reached) {}

  bool null() override { return Add(JsonValue()) != nullptr; }
  bool boolean(bool value) override {
    JsonValue added;
    added.kind = JsonValue::Kind::Bool;
    added.boolean = value;
    return Add(std::move(added)) != nullptr;
  }
  bool number_integer(number_integer_t value) override { return AddNumber(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return AddNumber(std::to_string(value)); }
  // A fraction, an exponent or a whole number too long for 64 bits.
  bool number_float(number_float_t, const string_t& literal) override { return AddNumber(literal); }
  bool string(string_t& text) override {
    JsonValue added;
    added.kind = JsonValue::Kind::String;
    added.text = std::move(text);
    return Add(std::move(added)) != nullptr;
  }
  // Only the library's binary formats carry these, never JSON text.
  bool binary(binary_t&) override { return Fail(Offset(), "binary data"); }

  bool start_object(std::size_t) override { return Open(JsonValue::Kind::Object); }
  bool key(string_t& name) override {
    if (!open_.back().keys.insert(name).second) {
      return Fail(Offset(), "the key " + JsonString(name) + " is given twice");
    }
    key_ = std::move(name);
    return true;
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return Open(JsonValue::Kind::Array); }
  bool end_array() override {
    open_.pop_back();
    return true;
  }

  // The library's `position` counts the bytes it has read, the one it
  // stopped at included (and the end of the text as one more).
  bool parse_error(std::size_t position, const std::string& lastRead, const nlohmann::json::exception& fault) override {
    return Fail(position > 0 ? position - 1 : 0, Description(fault, lastRead));
  }

  const std::string& Fault() const { return fault_; }
  JsonValue& Root() { return root_; }

 private:
  struct OpenValue {
    JsonValue* value;
    std::set<std::string> keys;  // an object's keys so far
  };

  // The offset of the last byte the library has read.
  std::size_t Offset() const { return reached_ > start_ ? static_cast<std::size_t>(reached_ - start_) - 1 : 0; }

  bool Fail(std::size_t offset, const std::string& what) {
    fault_ = "at offset " + std::to_string(offset) + ": " + what;
    return false;
  }

  // The new value's place in the tree; nullptr when it lies too deep. An
  // open array or object is the last of its parent's values until it
  // closes, so the pointers in open_ stay valid.
  JsonValue* Add(JsonValue value) {
    if (open_.size() > kMaxDepth) {
      Fail(Offset(), "nested too deeply");
      return nullptr;
    }
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    JsonValue& parent = *open_.back().value;
    if (parent.kind == JsonValue::Kind::Array) return &parent.items.emplace_back(std::move(value));
    return &parent.members.emplace_back(std::move(key_), std::move(value)).second;
  }
  bool AddNumber(std::string literal) {
    JsonValue added;
    added.kind = JsonValue::Kind::Number;
    added.text = std::move(literal);
    return Add(std::move(added)) != nullptr;
  }
  bool Open(JsonValue::Kind kind) {
    JsonValue container;
    container.kind = kind;
    JsonValue* added = Add(std::move(container));
    if (!added) return false;
    open_.push_back({added, {}});
    return true;
  }

  const char* start_;
  const char* const& reached_;
  JsonValue root_;
  std::vector<OpenValue> open_;
  std::string key_;  // the key of the member whose value comes next
  std::string fault_;
};

}  // namespace

Expected<JsonValue, std::string> ParseJson(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* reached = begin;
  TreeBuilder builder(begin, reached);
  if (!nlohmann::json::sax_parse(TrackedChar(begin, &reached), TrackedChar(end, &reached), &builder)) {
    return Unexpected{builder.Fault()};
  }
  return std::move(builder.Root());
}

std::optional<std::string> ParseJsonString(std::string_view literal) {
  auto value = ParseJson(literal);
  if (!value || value->kind != JsonValue::Kind::String) return std::nullopt;
  return std::move(value->text);
}

}  // namespace gridvane
