#include "sharing/session_paste.h"

#include "common/text_case.h"
#include "setupfile/setup_codec.h"
#include "sharing/session_export.h"
#include "sharing/setup_code.h"
#include "sharing/sharing_messages.h"

namespace gridvane {
namespace {

// The setup's 144 + n bytes read from a code, into the boxes.
std::optional<Notice> Put(EditSession& session, const Expected<std::string, CodeRefusal>& bytes,
                          Notice (*failure)(const CodeRefusal&)) {
  if (!bytes) return failure(bytes.error());
  // A code gives bytes a reader reads: a comment length and that many bytes.
  const auto setup = DecodeSetup(*bytes);
  if (!setup) return failure(CodeRefusal{CodeFault::Damaged});
  session.PutSetup(*setup);
  return std::nullopt;
}

}  // namespace

Expected<std::string, Notice> CodeToCopy(const EditSession& session) {
  auto code = ExportBoxes(session, *ExportFormatNamed(kSetupCodeFormat));
  if (code && !code->empty() && code->back() == '\n') code->pop_back();
  return code;
}

Expected<std::string, Notice> LinkToCopy(const EditSession& session) {
  auto code = CodeToCopy(session);
  if (!code) return code;
  return std::string(kSetupLinkScheme) + *code;
}

std::optional<Notice> PasteSetup(EditSession& session, std::string_view text) {
  return Put(session, ReadSetupCodeIn(text), PasteFailureNotice);
}

bool IsSetupLink(std::string_view argument) {
  return EqualIgnoringCase(argument.substr(0, kSetupLinkScheme.size()), kSetupLinkScheme);
}

std::size_t MostSetupLinkCharacters() { return kSetupLinkScheme.size() + 2 + MostSetupCodeCharacters() + 1; }

std::optional<Notice> OpenSetupLink(EditSession& session, std::string_view link) {
  if (link.size() > MostSetupLinkCharacters()) return LinkFailureNotice(CodeRefusal{CodeFault::TooLong});
  return Put(session, ReadSetupCodeIn(link.substr(kSetupLinkScheme.size())), LinkFailureNotice);
}

}  // namespace gridvane
