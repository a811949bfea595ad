#include "cli/check_command.h"

#include <iomanip>

#include "cli/cli_messages.h"
#include "cli/track_argument.h"
#include "common/full_path.h"
#include "common/terminal_text.h"
#include "common/translation.h"
#include "common/utf8.h"
#include "editor/setup_judgement.h"
#include "model/field_texts.h"
#include "model/track_lookup.h"

namespace gridvane::cli {
namespace {

bool IsFailing(Colour colour) { return colour == kRed || colour == kDarkGrey; }

// Judges one setup; returns whether any field would be red or dark grey.
bool CheckSetup(const CliContext& context, SetupJudge& judge, const std::string& path, const SetupContent& setup,
                const std::string& trackText, bool trackGiven) {
  std::ostream& out = context.out;
  const std::string shown = Printable(path);
  out << CheckTrackMessage(shown, trackText, trackGiven) << '\n';
  const SetupJudgement judged = judge.Judge(setup, trackText);
  std::vector<std::string> failing;
  for (int field = 0; field < kFieldCount; ++field) {
    const auto k = static_cast<std::size_t>(field);
    const std::string name = FieldNameText(field);
    out << "  " << LeftAligned(name, 15) << std::setw(11) << judged.texts[k] << "  "
        << Tr("ColourNames", ColourName(judged.colours[k])) << '\n';
    if (IsFailing(judged.colours[k])) failing.push_back(name);
  }
  out << CheckVerdictMessage(shown, failing) << '\n';
  return !failing.empty();
}

}  // namespace

int RunCheck(const CliContext& context, const std::vector<std::string>& paths,
             const std::optional<std::string>& trackName) {
  int givenTrack = 0;
  if (trackName) {
    const auto track = TrackArgument(context, *trackName);
    if (!track) return kExitTrouble;
    givenTrack = *track;
  }

  SetupJudge judge;
  bool unreadable = false;
  bool failing = false;
  bool first = true;
  for (const std::string& path : paths) {
    const auto setup = ReadSetup(context, path);
    if (!setup) {
      unreadable = true;
      continue;
    }
    if (!first) context.out << '\n';
    first = false;
    const int track = givenTrack != 0 ? givenTrack : TrackFromPath(context.catalogue, FullPath(path));
    const std::string trackText(context.catalogue.TrackName(track));
    if (CheckSetup(context, judge, path, *setup, trackText, givenTrack != 0)) failing = true;
  }
  if (unreadable) return kExitTrouble;
  return failing ? kExitFindings : kExitSuccess;
}

}  // namespace gridvane::cli
