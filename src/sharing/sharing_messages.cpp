#include "sharing/sharing_messages.h"

#include "common/translation.h"

namespace gridvane {

std::string CodeRefusalText(const CodeRefusal& refusal) {
  const std::string mark = std::string(kSetupCodeMark) + kSetupCodeVersion;
  switch (refusal.fault) {
    case CodeFault::None:
      //: A clause after "The text" or a file's name; %1 is the mark every code begins with.
      return Placed(Tr("SharingMessages", "holds no setup code (a word that begins with %1)"), {mark});
    case CodeFault::Cut:
      if (refusal.needed == 0) {
        //: A clause after "The text" or a file's name; %1 is how many characters the code has.
        return Placed(Tr("SharingMessages", "holds a setup code that is cut short: %1 characters, fewer than any code has"),
                      {std::to_string(refusal.had)});
      }
      //: A clause after "The text" or a file's name.
      return Placed(Tr("SharingMessages", "holds a setup code that is cut short: %1 of its %2 characters"),
                    {std::to_string(refusal.had), std::to_string(refusal.needed)});
    case CodeFault::Damaged:
      //: A clause after "The text" or a file's name.
      return Tr("SharingMessages", "holds a setup code that is damaged: a character in it was changed, added or lost");
    case CodeFault::UnknownVersion:
      //: A clause after "The text" or a file's name; %1 is the code's version, %2 the one this program reads.
      return Placed(Tr("SharingMessages", "holds a setup code of version %1, and this Gridvane reads version %2 only"),
                    {std::string(1, refusal.version), std::string(1, kSetupCodeVersion)});
    case CodeFault::TooLong:
      //: A clause after "The text" or a file's name; %1 is the most characters a code has.
      return Placed(Tr("SharingMessages", "holds a setup code longer than any setup's (at most %1 characters)"),
                    {std::to_string(MostSetupCodeCharacters())});
  }
  return {};
}

Notice PasteFailureNotice(const CodeRefusal& refusal) {
  //: %1 is why the text gives no setup: "holds no setup code (...)".
  return Notice{Placed(Tr("SharingMessages", "The text %1."), {CodeRefusalText(refusal)}),
                Tr("SharingMessages", "Paste Setup"), NoticeIcon::Exclamation};
}

Notice LinkFailureNotice(const CodeRefusal& refusal) {
  //: %1 is why the link gives no setup: "holds no setup code (...)".
  return Notice{Placed(Tr("SharingMessages", "The link %1."), {CodeRefusalText(refusal)}),
                Tr("SharingMessages", "Open Link"), NoticeIcon::Exclamation};
}

}  // namespace gridvane
