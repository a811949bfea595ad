#include "sharing/sharing_messages.h"

namespace gridvane {

std::string CodeRefusalText(const CodeRefusal& refusal) {
  switch (refusal.fault) {
    case CodeFault::None:
      return "holds no setup code (a word that begins with " + std::string(kSetupCodeMark) + kSetupCodeVersion + ")";
    case CodeFault::Cut:
      if (refusal.needed == 0) {
        return "holds a setup code that is cut short: " + std::to_string(refusal.had) +
               " characters, fewer than any code has";
      }
      return "holds a setup code that is cut short: " + std::to_string(refusal.had) + " of its " +
             std::to_string(refusal.needed) + " characters";
    case CodeFault::Damaged:
      return "holds a setup code that is damaged: a character in it was changed, added or lost";
    case CodeFault::UnknownVersion:
      return "holds a setup code of version " + std::string(1, refusal.version) + ", and this Gridvane reads version " +
             kSetupCodeVersion + " only";
    case CodeFault::TooLong:
      return "holds a setup code longer than any setup's (at most " + std::to_string(MostSetupCodeCharacters()) +
             " characters)";
  }
  return {};
}

Notice PasteFailureNotice(const CodeRefusal& refusal) {
  return Notice{"The text " + CodeRefusalText(refusal) + ".", "Paste Setup", NoticeIcon::Exclamation};
}

Notice LinkFailureNotice(const CodeRefusal& refusal) {
  return Notice{"The link " + CodeRefusalText(refusal) + ".", "Open Link", NoticeIcon::Exclamation};
}

}  // namespace gridvane
