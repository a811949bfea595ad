#include "garage/unreadable_reason.h"

#include <cstdint>

#include "setupfile/file_layout.h"
#include "setupfile/file_stamp.h"
#include "setupfile/setup_codec.h"

namespace gridvane {
namespace {

constexpr auto kFixedPart = static_cast<std::size_t>(kFixedPartSize);

// A failure of the system, by what it was.
UnreadableReason SystemReason(EntryKind found, const FileError& error) {
  switch (error.cause) {
    case SystemCause::NoSuchName:
      return {UnreadableKind::Missing, found == EntryKind::Link ? "a link to a missing file" : "missing"};
    case SystemCause::NoPermission: return {UnreadableKind::NoPermission, "no permission to read"};
    case SystemCause::LinkLoop: return {UnreadableKind::LinkLoop, "a link loop"};
    case SystemCause::NotARegularFile: return {UnreadableKind::NotARegularFile, "not a regular file"};
    case SystemCause::Other: break;
  }
  return {UnreadableKind::Other, error.description};
}

std::string TooShort(std::uint64_t size, std::size_t needed, std::string_view whose) {
  return "too short: " + std::to_string(size) + " bytes of the " + std::to_string(needed) + " " + std::string(whose);
}

// How the bytes at `path` fall short of a setup: read as the open reads
// them, the fixed part and then as much comment as its length asks for.
UnreadableReason NoSetupReason(FileSystem& files, const std::string& path, EntryKind found, const FileError& error) {
  auto stamp = ReadStamp(files, path);
  if (!stamp) return SystemReason(found, stamp.error());
  const std::size_t have = stamp->bytes.size();
  if (have == 0) return {UnreadableKind::Empty, "empty"};
  if (have < kFixedPart) return {UnreadableKind::TooShort, TooShort(stamp->size, kFixedPart, "every setup has")};
  const auto commentLength = CommentLength(stamp->bytes);
  if (!commentLength) {
    return {UnreadableKind::NotASetup,
            "not a setup: its comment length is outside 0 to " + std::to_string(kMaxCommentLength)};
  }
  const std::size_t needed = kFixedPart + static_cast<std::size_t>(*commentLength);
  if (have < needed) return {UnreadableKind::TooShort, TooShort(stamp->size, needed, "its comment length asks for")};
  // Whole this time: the file was rewritten since the open.
  return {UnreadableKind::Other, error.description};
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
