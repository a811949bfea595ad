#include "support/code_setups.h"

#include <cstdint>

#include "setupfile/byte_codecs.h"
#include "setupfile/file_layout.h"
#include "setupfile/setup_codec.h"
#include "support/default_texts.h"

namespace gridvane::testing {

std::string DefaultSetupBytes() { return EncodeSetup(DefaultTexts(), "", "").value(); }

std::string WithStoredValue(std::string bytes, int slot, long long value) {
  const FieldSlot& at = kFileLayout[static_cast<std::size_t>(slot)];
  const auto stored = SlotWidth(at) == 4 ? FourByteDec2Hex(static_cast<double>(value))
                                         : TwoByteDec2Hex(static_cast<double>(value));
  bytes.replace(static_cast<std::size_t>(at.offset), stored->size(), *stored);
  return bytes;
}

std::string WithNameAndComment(std::string bytes, const std::string& name, const std::string& comment) {
  std::string field = name.substr(0, kNameLength);
  field.resize(kNameLength, '\0');
  bytes.replace(kNameOffset, kNameLength, field);
  bytes.resize(kFixedPartSize);
  bytes.replace(kCommentLengthOffset, 4, FourByteDec2Hex(static_cast<double>(comment.size())).value());
  return bytes + comment;
}

std::vector<CodeSetup> CodeSetups(bool longComments) {
  std::vector<CodeSetup> setups;
  const std::string plain = DefaultSetupBytes();
  setups.push_back({"the default setup", plain});

  // Every slot at each end of its storage and at -1, 0 and 1, alone.
  for (int slot = 0; slot < kFieldCount; ++slot) {
    const bool four = SlotWidth(kFileLayout[static_cast<std::size_t>(slot)]) == 4;
    const std::vector<long long> values =
        four ? std::vector<long long>{INT32_MIN, INT32_MAX, -1, 0, 1} : std::vector<long long>{0, 1, 65535};
    for (const long long value : values) {
      setups.push_back({"slot " + std::to_string(slot) + " = " + std::to_string(value),
                        WithStoredValue(plain, slot, value)});
    }
  }
  // All slots at their lowest, and all at their highest: the values as stored.
  std::string lowest = plain;
  std::string highest = plain;
  for (int slot = 0; slot < kFieldCount; ++slot) {
    const bool four = SlotWidth(kFileLayout[static_cast<std::size_t>(slot)]) == 4;
    lowest = WithStoredValue(lowest, slot, four ? INT32_MIN : 0);
    highest = WithStoredValue(highest, slot, four ? INT32_MAX : 65535);
  }
  setups.push_back({"every value at its lowest", lowest});
  setups.push_back({"every value at its highest", highest});

  // Random values over whole storage, seeded so a failure repeats (a plain
  // xorshift: the standard engines clash with Qt's own copy in a static
  // Windows build).
  std::uint32_t state = 39;
  const auto random = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  for (int k = 0; k < 20; ++k) {
    std::string bytes = plain;
    for (int slot = 0; slot < kFieldCount; ++slot) {
      const bool four = SlotWidth(kFileLayout[static_cast<std::size_t>(slot)]) == 4;
      const long long value = four ? static_cast<std::int32_t>(random()) : static_cast<long long>(random() % 65536);
      bytes = WithStoredValue(bytes, slot, value);
    }
    setups.push_back({"random values " + std::to_string(k), bytes});
  }

  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  const std::string full = "\xC4" "BCDEFG\xFF";
  setups.push_back({"a full name field", WithNameAndComment(plain, full, "")});
  setups.push_back({"a name field with a zero inside", WithNameAndComment(plain, std::string("AB\0CD", 5), "")});
  setups.push_back({"a name field of eight zeros", WithNameAndComment(plain, std::string(8, '\0'), "")});
  setups.push_back({"a one-character comment", WithNameAndComment(plain, "RACE.STG", "x")});
  setups.push_back({"a sixty-character comment",
                    WithNameAndComment(plain, "RACE.STG", "Soft springs for the long run, 2 psi down on RF\rLap 19.4")});
  setups.push_back({"a Latin-1 comment", WithNameAndComment(highest, "\xC9T\xC9", "Caf\xE9 r\xE9glage\r\xB0 \xBD \xFF")});
  setups.push_back({"a comment of every byte but zero", WithNameAndComment(lowest, full, everyByte)});
  setups.push_back({"a comment with lone line feeds and zeros",
                    WithNameAndComment(plain, "A", std::string("a\nb\r\n\0c", 7))});
  if (longComments) {
    std::string longest;
    for (int k = 0; k < kMaxCommentLength; ++k) longest += static_cast<char>(k % 253 + 1);
    setups.push_back({"a comment of 32,767 characters", WithNameAndComment(highest, full, longest)});
    setups.push_back({"a comment of 32,767 x", WithNameAndComment(plain, "", std::string(kMaxCommentLength, 'x'))});
  }
  return setups;
}

}  // namespace gridvane::testing

namespace gridvane::testing {

bool CommentsBoxKeeps(const CodeSetup& setup) {
  const std::string_view comment = std::string_view(setup.bytes).substr(kCommentOffset);
  return comment.find('\n') == std::string_view::npos && comment.find('\0') == std::string_view::npos;
}

}  // namespace gridvane::testing
