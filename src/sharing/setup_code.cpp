#include "sharing/setup_code.h"

#include <array>
#include <cstdint>

#include "common/base62.h"
#include "common/crc32.h"
#include "common/number_text.h"
#include "setupfile/byte_codecs.h"
#include "setupfile/file_layout.h"
#include "setupfile/setup_codec.h"

namespace gridvane {
namespace {

enum ValuesForm : unsigned char { kAsStored = 0, kAsDifferences = 1 };

constexpr std::size_t kCheckBytes = 4;
constexpr std::size_t kShortestCandidate = 12;
constexpr std::size_t kStoredValuesBytes = kNameOffset - kFirstFieldOffset;
constexpr std::size_t kDifferenceMaskBytes = (kFieldCount + 7) / 8;

// The longest content: the values as stored, a full name field, the
// longest comment and its 3-byte length.
constexpr std::size_t kMostContentBytes = 1 + kStoredValuesBytes + 1 + kNameLength + 3 + kMaxCommentLength;

void PutNumber(std::string& out, std::uint64_t number) {
  while (number >= 0x80) {
    out += static_cast<char>((number & 0x7F) | 0x80);
    number >>= 7;
  }
  out += static_cast<char>(number);
}

// A LEB128 number of at most 5 bytes at `at`, moving past it; nothing when
// the bytes end first or it runs on.
std::optional<std::uint64_t> TakeNumber(std::string_view bytes, std::size_t& at) {
  std::uint64_t number = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    if (at >= bytes.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return number;
  }
  return std::nullopt;
}

std::uint64_t Zigzag(std::int64_t value) {
  return value < 0 ? (static_cast<std::uint64_t>(-(value + 1)) << 1) | 1 : static_cast<std::uint64_t>(value) << 1;
}

std::int64_t Unzigzag(std::uint64_t number) {
  return (number & 1) ? -static_cast<std::int64_t>(number >> 1) - 1 : static_cast<std::int64_t>(number >> 1);
}

// The value a slot stores, as the file's reader reads it.
std::int64_t StoredAt(std::string_view bytes, const FieldSlot& slot) {
  const std::string_view at = bytes.substr(static_cast<std::size_t>(slot.offset));
  return static_cast<std::int64_t>(SlotWidth(slot) == 4 ? *FourByteHex2Dec(at) : *TwoByteHex2Dec(at));
}

// The bytes a save of a new window's boxes writes, once.
const std::string& DefaultBytes() {
  static const std::string bytes = [] {
    std::array<std::string, kFieldCount> texts;
    for (int field = 0; field < kFieldCount; ++field) {
      texts[static_cast<std::size_t>(field)] = std::string(kFieldRows[static_cast<std::size_t>(field)].defaultText);
    }
    return *EncodeSetup(texts, "", "");
  }();
  return bytes;
}

std::string ValuesAsDifferences(std::string_view bytes) {
  std::string mask(kDifferenceMaskBytes, '\0');
  std::string differences;
  for (std::size_t k = 0; k < kFileLayout.size(); ++k) {
    const std::int64_t difference = StoredAt(bytes, kFileLayout[k]) - StoredAt(DefaultBytes(), kFileLayout[k]);
    if (difference == 0) continue;
    mask[k / 8] = static_cast<char>(mask[k / 8] | (1 << (k % 8)));
    PutNumber(differences, Zigzag(difference));
  }
  return mask + differences;
}

// The content between the length and the check.
std::string Content(std::string_view bytes) {
  const std::string stored(bytes.substr(kFirstFieldOffset, kStoredValuesBytes));
  const std::string differences = ValuesAsDifferences(bytes);
  std::string content;
  if (differences.size() < stored.size()) {
    content += static_cast<char>(kAsDifferences);
    content += differences;
  } else {
    content += static_cast<char>(kAsStored);
    content += stored;
  }
  std::string_view name = bytes.substr(kNameOffset, kNameLength);
  while (!name.empty() && name.back() == '\0') name.remove_suffix(1);
  content += static_cast<char>(name.size());
  content += name;
  const int n = *CommentLength(bytes);
  PutNumber(content, static_cast<std::uint64_t>(n));
  content += bytes.substr(kCommentOffset, static_cast<std::size_t>(n));
  return content;
}

// The digits' bytes: the length, the content and the check.
std::string Framed(std::string_view content) {
  std::string framed;
  PutNumber(framed, content.size());
  framed += content;
  std::string checked(1, kSetupCodeVersion);
  checked += framed;
  const std::uint32_t check = Crc32(checked);
  for (int k = 0; k < 4; ++k) framed += static_cast<char>((check >> (8 * k)) & 0xFF);
  return framed;
}

std::size_t NumberBytes(std::uint64_t number) {
  std::string out;
  PutNumber(out, number);
  return out.size();
}

std::string StoredValue(const FieldSlot& slot, std::int64_t value) {
  return *(SlotWidth(slot) == 4 ? FourByteDec2Hex(static_cast<double>(value)) : TwoByteDec2Hex(static_cast<double>(value)));
}

// The 144 + n bytes of a content whose check has passed; nothing when it
// does not read as a content.
std::optional<std::string> SetupOfContent(std::string_view content) {
  std::string bytes = DefaultBytes();
  std::size_t at = 0;
  if (content.empty()) return std::nullopt;
  const auto form = static_cast<unsigned char>(content[at++]);
  if (form == kAsStored) {
    if (content.size() - at < kStoredValuesBytes) return std::nullopt;
    bytes.replace(kFirstFieldOffset, kStoredValuesBytes, content.substr(at, kStoredValuesBytes));
    at += kStoredValuesBytes;
  } else if (form == kAsDifferences) {
    if (content.size() - at < kDifferenceMaskBytes) return std::nullopt;
    const std::string_view mask = content.substr(at, kDifferenceMaskBytes);
    at += kDifferenceMaskBytes;
    for (std::size_t k = 0; k < kFileLayout.size(); ++k) {
      if (!(static_cast<unsigned char>(mask[k / 8]) & (1 << (k % 8)))) continue;
      const auto number = TakeNumber(content, at);
      if (!number) return std::nullopt;
      const FieldSlot& slot = kFileLayout[k];
      const std::int64_t value = StoredAt(DefaultBytes(), slot) + Unzigzag(*number);
      const std::int64_t low = SlotWidth(slot) == 4 ? INT32_MIN : 0;
      const std::int64_t high = SlotWidth(slot) == 4 ? INT32_MAX : UINT16_MAX;
      if (value < low || value > high) return std::nullopt;
      bytes.replace(static_cast<std::size_t>(slot.offset), static_cast<std::size_t>(SlotWidth(slot)),
                    StoredValue(slot, value));
    }
  } else {
    return std::nullopt;
  }
  if (at >= content.size()) return std::nullopt;
  const auto nameLength = static_cast<unsigned char>(content[at++]);
  if (nameLength > kNameLength || content.size() - at < nameLength) return std::nullopt;
  bytes.replace(kNameOffset, nameLength, content.substr(at, nameLength));
  at += nameLength;
  const auto n = TakeNumber(content, at);
  if (!n || *n > static_cast<std::uint64_t>(kMaxCommentLength) || content.size() - at != *n) return std::nullopt;
  bytes.replace(kCommentLengthOffset, 4, *FourByteDec2Hex(static_cast<double>(*n)));
  bytes += content.substr(at);
  return bytes;
}

Unexpected<CodeRefusal> Refused(CodeFault fault) { return Unexpected{CodeRefusal{fault}}; }

}  // namespace

std::string SetupCode(std::string_view setupBytes) {
  return std::string(kSetupCodeMark) + kSetupCodeVersion + Base62Encode(Framed(Content(setupBytes)));
}

std::string SetupCodeOf(const SetupContent& setup, std::string_view stored) {
  if (!stored.empty()) return SetupCode(stored);
  // A setup the boxes or a file gave always encodes: its values came from
  // storage and its comment from a file or a save's checks. Were one not
  // to, no code is better than another setup's: "" is none a reader takes.
  const auto bytes = EncodeSetup(setup.values, setup.comment, setup.nameField);
  return bytes ? SetupCode(*bytes) : std::string();
}

std::size_t MostSetupCodeCharacters() {
  const std::size_t framed = NumberBytes(kMostContentBytes) + kMostContentBytes + kCheckBytes;
  return kSetupCodeMark.size() + 1 + Base62Length(framed);
}

Expected<std::string, CodeRefusal> ReadSetupCode(std::string_view code) {
  if (code.size() > MostSetupCodeCharacters()) return Refused(CodeFault::TooLong);
  if (code.size() < kSetupCodeMark.size() + 1 || code.substr(0, kSetupCodeMark.size()) != kSetupCodeMark) {
    return Refused(CodeFault::None);
  }
  const char version = code[kSetupCodeMark.size()];
  if (version != kSetupCodeVersion) return Unexpected{CodeRefusal{CodeFault::UnknownVersion, 0, 0, version}};
  const std::string_view digits = code.substr(kSetupCodeMark.size() + 1);

  // The length comes first, in the first group of digits.
  const std::size_t firstGroup = Base62Length(8);
  const auto first = digits.size() >= firstGroup ? Base62Decode(digits.substr(0, firstGroup)) : std::nullopt;
  std::size_t at = 0;
  const auto length = first ? TakeNumber(*first, at) : std::nullopt;
  if (!length) {
    return digits.size() < firstGroup ? Unexpected{CodeRefusal{CodeFault::Cut, code.size(), 0, 0}}
                                      : Refused(CodeFault::Damaged);
  }
  if (*length > kMostContentBytes) return Refused(CodeFault::Damaged);
  const std::size_t needed = code.size() - digits.size() + Base62Length(at + *length + kCheckBytes);
  if (code.size() < needed) return Unexpected{CodeRefusal{CodeFault::Cut, code.size(), needed, 0}};
  if (code.size() > needed) return Refused(CodeFault::Damaged);

  const auto framed = Base62Decode(digits);
  if (!framed) return Refused(CodeFault::Damaged);
  const std::string_view body = std::string_view(*framed).substr(0, framed->size() - kCheckBytes);
  std::uint32_t check = 0;
  for (std::size_t k = 0; k < kCheckBytes; ++k) {
    check |= static_cast<std::uint32_t>(static_cast<unsigned char>((*framed)[body.size() + k])) << (8 * k);
  }
  if (Crc32(std::string(1, version) + std::string(body)) != check) return Refused(CodeFault::Damaged);
  auto bytes = SetupOfContent(body.substr(at));
  // Only the one spelling of its setup is a code.
  if (!bytes || SetupCode(*bytes) != code) return Refused(CodeFault::Damaged);
  return std::move(*bytes);
}

std::optional<std::string_view> FindSetupCode(std::string_view text) {
  std::optional<std::string_view> found;
  for (std::size_t start = 0; start < text.size();) {
    if (!IsBase62Digit(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && IsBase62Digit(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    if (word.size() >= kShortestCandidate && word.substr(0, kSetupCodeMark.size()) == kSetupCodeMark &&
        word[kSetupCodeMark.size()] >= '0' && word[kSetupCodeMark.size()] <= '9') {
      found = word;
    }
    start = end;
  }
  return found;
}

Expected<std::string, CodeRefusal> ReadSetupCodeIn(std::string_view text) {
  const auto code = FindSetupCode(text);
  if (!code) return Refused(CodeFault::None);
  return ReadSetupCode(*code);
}

}  // namespace gridvane
