#include "cli/check_command.h"

#include <filesystem>
#include <iomanip>

#include "cli/parameter_name.h"
#include "common/number_text.h"
#include "model/track_lookup.h"
#include "validation/field_rule.h"

namespace gridvane::cli {
namespace {

bool IsFailing(Colour colour) { return colour == kRed || colour == kDarkGrey; }

// The window recognises the track in the full path that its dialog gives,
// so a relative path is made absolute first (folders named after a track
// count, as they do in the window).
std::string FullPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.string();
}

std::string KnownTracks(const Catalogue& catalogue) {
  std::string names;
  for (int k = 1; k <= kTrackCount; ++k) names += (k > 1 ? ", " : "") + catalogue.TrackName(k);
  return names;
}

// Judges one setup; returns whether any field would be red or dark grey.
bool CheckSetup(const CliContext& context, const std::string& path, const SetupContent& setup,
                const std::string& trackText, const char* trackSource) {
  std::ostream& out = context.out;
  out << path << ": ";
  if (trackText.empty()) {
    out << "no track (front spoiler and stagger are judged against 0)\n";
  } else {
    out << "track " << trackText << " (" << trackSource << ")\n";
  }
  std::vector<std::string> failing;
  for (int field = 0; field < kFieldCount; ++field) {
    // The window's full validation puts the field's text into the edit box
    // and judges it. A value read from a file lies within its storage, so
    // no correction can arise and only the colour matters.
    const std::string text = NumberText(setup.values[static_cast<std::size_t>(field)]);
    const FieldVerdict verdict = JudgeField(context.catalogue, field, text, text, trackText);
    const std::string name = ParameterName(context.catalogue.FieldLabel(field));
    out << "  " << std::left << std::setw(15) << name << std::right << std::setw(11) << text << "  "
        << ColourName(verdict.colour) << '\n';
    if (IsFailing(verdict.colour)) failing.push_back(name);
  }
  out << path << ": ";
  if (failing.empty()) {
    out << "OK\n";
  } else {
    out << failing.size() << (failing.size() == 1 ? " field" : " fields") << " red or dark grey:";
    for (std::size_t k = 0; k < failing.size(); ++k) out << (k > 0 ? ", " : " ") << failing[k];
    out << '\n';
  }
  return !failing.empty();
}

}  // namespace

int RunCheck(const CliContext& context, const std::vector<std::string>& paths,
             const std::optional<std::string>& trackName) {
  int givenTrack = 0;
  if (trackName) {
    // An unknown name would silently judge against no track; refuse it.
    givenTrack = TrackNumber(context.catalogue, *trackName);
    if (givenTrack == 0) {
      context.err << kProgramName << ": unknown track '" << *trackName
                  << "'; the tracks are: " << KnownTracks(context.catalogue) << '\n';
      return kExitTrouble;
    }
  }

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
    const char* source = givenTrack != 0 ? "from --track" : "from the path";
    if (CheckSetup(context, path, *setup, context.catalogue.TrackName(track), source)) failing = true;
  }
  if (unreadable) return kExitTrouble;
  return failing ? kExitFindings : kExitSuccess;
}

}  // namespace gridvane::cli
