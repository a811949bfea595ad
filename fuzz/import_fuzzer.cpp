// Feeds arbitrary bytes to the JSON import, as `gridvane-cli import` reads a
// stranger's file. The JSON reader must agree with the library's own
// validator but for the limits it adds (a key given twice, nesting); an
// import either fails with a message or gives a setup whose export imports
// back to the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "common/json_reading.h"
#include "setupfile/setup_codec.h"
#include "sharing/setup_import.h"
#include "sharing/setup_json.h"

namespace {

using namespace gridvane;

#define CHECK(condition)                                                                 \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

// A refusal for one of the limits the reader adds to the library's grammar.
bool RefusedByALimit(const std::string& message) {
  return message.ends_with(": nested too deeply") || message.ends_with(" is given twice");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto document = ParseJson(text);
  const bool grammatical = nlohmann::json::accept(text);
  if (document) {
    CHECK(grammatical);
  } else {
    CHECK(document.error().starts_with("at offset "));
    CHECK(!grammatical || RefusedByALimit(document.error()));
  }

  const auto imported = ImportSetupJson(text);
  if (!imported) {
    CHECK(!imported.error().empty());
    return 0;
  }
  CHECK(document.has_value());

  // What the import gives is a setup; exported and imported again it gives
  // the same bytes.
  const auto setup = DecodeSetup(*imported);
  CHECK(setup.has_value());
  std::ostringstream exported;
  WriteSetupJson(exported, "fuzz.stg", *setup, true);
  const auto again = ImportSetupJson(exported.str());
  if (!again) {
    // A carriage return on its own in the imported comment comes back from
    // the file as a line end, two characters in the window, which may pass
    // the limit.
    CHECK(again.error() == "the setup cannot be stored: Comment longer than 32767 characters");
    return 0;
  }
  CHECK(*again == *imported);
  return 0;
}
