// Reading a setup from memory and encoding it back, against a plain copy of
// the same bytes.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "common/number_text.h"
#include "model/field_table.h"
#include "setupfile/file_layout.h"
#include "setupfile/setup_codec.h"
#include "support/default_texts.h"

namespace gridvane::bench {
namespace {

// A comment as a user writes one: 60 bytes in the file, two line ends (a
// stored line end is one carriage return; the comments box shows CR LF).
constexpr std::string_view kStoredComment =
    "Qualifying trim, cool track\r"
    "Loose off turn 4: add wedge\r"
    "Fuel";
static_assert(kStoredComment.size() == 60);

// What one benchmark works on: the file's bytes and the window content they
// stand for (field texts, the comments box's text, the name field).
struct Setup {
  std::string bytes;
  std::array<std::string, kFieldCount> texts;
  std::string comment;
  std::string nameField = "ATLANTA.";
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "setup_codec_bench: %s\n", what);
  std::abort();
}

// The designed field texts and the given comment, encoded, then checked to
// decode back to the same texts and comment.
Setup MakeSetup(std::string_view storedComment) {
  Setup setup;
  setup.texts = testing::DefaultTexts();
  for (char c : storedComment) {
    setup.comment += c;
    if (c == '\r') setup.comment += '\n';
  }
  auto bytes = EncodeSetup(setup.texts, setup.comment, setup.nameField);
  if (!bytes) Fail("the benchmark's setup does not encode");
  setup.bytes = std::move(*bytes);
  if (setup.bytes.size() != kFixedPartSize + storedComment.size()) Fail("the encoded setup has the wrong size");
  auto content = DecodeSetup(setup.bytes);
  if (!content || content->comment != setup.comment) Fail("the benchmark's setup does not decode to its comment");
  for (int i = 0; i < kFieldCount; ++i) {
    if (NumberText(content->values[static_cast<std::size_t>(i)]) != setup.texts[static_cast<std::size_t>(i)]) {
      Fail("the benchmark's setup does not decode to its field texts");
    }
  }
  return setup;
}

const Setup& SetupWith(bool withComment) {
  static const Setup empty = MakeSetup("");
  static const Setup realistic = MakeSetup(kStoredComment);
  return withComment ? realistic : empty;
}

// The baseline: the same 144 + n bytes copied into a new string, allocation
// and release included, as any reader that hands out the bytes must do.
void PlainCopyNew(benchmark::State& state, bool withComment) {
  const std::string& bytes = SetupWith(withComment).bytes;
  AllocationCounter allocations(state);
  for (auto _ : state) {
    std::string copy(bytes);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}

// For comparison only: the same copy into a string whose buffer is reused,
// which is a bare memcpy.
void PlainCopyReused(benchmark::State& state, bool withComment) {
  const std::string& bytes = SetupWith(withComment).bytes;
  std::string copy;
  copy.reserve(bytes.size());
  AllocationCounter allocations(state);
  for (auto _ : state) {
    copy.assign(bytes);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}

// 33 values, the name field and the comment (line ends widened, UTF-8).
void Decode(benchmark::State& state, bool withComment) {
  const std::string& bytes = SetupWith(withComment).bytes;
  AllocationCounter allocations(state);
  for (auto _ : state) {
    auto content = DecodeSetup(bytes);
    benchmark::DoNotOptimize(content);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}

// What a save encodes: the 33 field texts as the window holds them.
void EncodeTexts(benchmark::State& state, bool withComment) {
  const Setup& setup = SetupWith(withComment);
  AllocationCounter allocations(state);
  for (auto _ : state) {
    auto bytes = EncodeSetup(setup.texts, setup.comment, setup.nameField);
    benchmark::DoNotOptimize(bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(setup.bytes.size()));
}

// "Encoding it back": the values, comment and name field that a decode
// gives, encoded again.
void EncodeValues(benchmark::State& state, bool withComment) {
  const Setup& setup = SetupWith(withComment);
  const auto content = DecodeSetup(setup.bytes);
  if (!content) Fail("the benchmark's setup does not decode");
  AllocationCounter allocations(state);
  for (auto _ : state) {
    auto bytes = EncodeSetup(content->values, content->comment, content->nameField);
    benchmark::DoNotOptimize(bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(setup.bytes.size()));
}

void Register() {
  for (bool withComment : {false, true}) {
    const std::string suffix = withComment ? "/comment60" : "/empty";
    WithMinimum(benchmark::RegisterBenchmark(("PlainCopy/new" + suffix).c_str(), PlainCopyNew, withComment));
    WithMinimum(benchmark::RegisterBenchmark(("PlainCopy/reused" + suffix).c_str(), PlainCopyReused, withComment));
    WithMinimum(benchmark::RegisterBenchmark(("DecodeSetup" + suffix).c_str(), Decode, withComment));
    WithMinimum(benchmark::RegisterBenchmark(("EncodeSetup/values" + suffix).c_str(), EncodeValues, withComment));
    WithMinimum(benchmark::RegisterBenchmark(("EncodeSetup/texts" + suffix).c_str(), EncodeTexts, withComment));
  }
}

std::vector<Ratio> Ratios() {
  std::vector<Ratio> ratios;
  for (const char* suffix : {"/comment60", "/empty"}) {
    const std::string s = suffix;
    const std::string which = s == "/empty" ? " (empty comment)" : " (60-byte comment)";
    ratios.push_back({"read / plain copy" + which, "DecodeSetup" + s, "PlainCopy/new" + s, 5});
    ratios.push_back({"encode back / plain copy" + which, "EncodeSetup/values" + s, "PlainCopy/new" + s, 5});
    ratios.push_back({"encode field texts / plain copy" + which, "EncodeSetup/texts" + s, "PlainCopy/new" + s, 0});
  }
  return ratios;
}

}  // namespace
}  // namespace gridvane::bench

int main(int argc, char** argv) {
  gridvane::bench::Register();
  return gridvane::bench::RunBenchmarks(argc, argv, gridvane::bench::Ratios());
}
