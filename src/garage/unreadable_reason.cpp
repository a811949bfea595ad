#include "garage/unreadable_reason.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/translation.h"
#include "setupfile/file_layout.h"
#include "setupfile/file_stamp.h"
#include "setupfile/setup_codec.h"

namespace gridvane {
namespace {

constexpr auto kFixedPart = static_cast<std::size_t>(kFixedPartSize);

// The reason in English and in the language: `source` (marked with TrNoop)
// with the values put in.
UnreadableReason Said(UnreadableKind kind, const char* source, std::initializer_list<std::string_view> values = {}) {
  return {kind, Placed(source, values), Placed(Tr("GarageMessages", source), values)};
}

// A failure of the system, by what it was.
UnreadableReason SystemReason(EntryKind found, const FileError& error) {
  switch (error.cause) {
    case SystemCause::NoSuchName:
      return Said(UnreadableKind::Missing, found == EntryKind::Link
                                               ? TrNoop("GarageMessages", "a link to a missing file")
                                               : TrNoop("GarageMessages", "missing"));
    case SystemCause::NoPermission:
      return Said(UnreadableKind::NoPermission, TrNoop("GarageMessages", "no permission to read"));
    case SystemCause::LinkLoop: return Said(UnreadableKind::LinkLoop, TrNoop("GarageMessages", "a link loop"));
    case SystemCause::NotARegularFile:
      return Said(UnreadableKind::NotARegularFile, TrNoop("GarageMessages", "not a regular file"));
    case SystemCause::Other: break;
  }
  // The system's own words.
  return {UnreadableKind::Other, error.description, error.description};
}

// `source` says what the setup needs, as in "too short: %1 bytes of the %2 every setup has".
UnreadableReason TooShort(std::uint64_t size, std::size_t needed, const char* source) {
  return Said(UnreadableKind::TooShort, source, {std::to_string(size), std::to_string(needed)});
}

// How the bytes at `path` fall short of a setup: read as the open reads
// them, the fixed part and then as much comment as its length asks for.
UnreadableReason NoSetupReason(FileSystem& files, const std::string& path, EntryKind found, const FileError& error) {
  auto stamp = ReadStamp(files, path);
  if (!stamp) return SystemReason(found, stamp.error());
  const std::size_t have = stamp->bytes.size();
  if (have == 0) return Said(UnreadableKind::Empty, TrNoop("GarageMessages", "empty"));
  if (have < kFixedPart) {
    return TooShort(stamp->size, kFixedPart, TrNoop("GarageMessages", "too short: %1 bytes of the %2 every setup has"));
  }
  const auto commentLength = CommentLength(stamp->bytes);
  if (!commentLength) {
    return Said(UnreadableKind::NotASetup,
                TrNoop("GarageMessages", "not a setup: its comment length is outside 0 to %1"),
                {std::to_string(kMaxCommentLength)});
  }
  const std::size_t needed = kFixedPart + static_cast<std::size_t>(*commentLength);
  if (have < needed) {
    return TooShort(stamp->size, needed,
                    TrNoop("GarageMessages", "too short: %1 bytes of the %2 its comment length asks for"));
  }
  // Whole this time: the file was rewritten since the open.
  return {UnreadableKind::Other, error.description, error.description};
}

}  // namespace

std::string_view UnreadableKindKey(UnreadableKind kind) {
  switch (kind) {
    case UnreadableKind::None: break;
    case UnreadableKind::Missing: return "missing";
    case UnreadableKind::Empty: return "empty";
    case UnreadableKind::TooShort: return "too_short";
    case UnreadableKind::NotARegularFile: return "not_a_regular_file";
    case UnreadableKind::NoPermission: return "no_permission";
    case UnreadableKind::LinkLoop: return "link_loop";
    case UnreadableKind::NotASetup: return "not_a_setup";
    case UnreadableKind::Other: return "other";
  }
  return "";
}

UnreadableReason WhyUnreadable(FileSystem& files, const std::string& path, EntryKind found, const FileError& error) {
  if (error.kind == FileErrorKind::NotASetup) return NoSetupReason(files, path, found, error);
  return SystemReason(found, error);
}

}  // namespace gridvane
