#include "sharing/session_export.h"

#include "common/full_path.h"
#include "common/translation.h"
#include "common/utf8_path.h"
#include "editor/file_messages.h"
#include "sharing/whole_file.h"

namespace gridvane {
Expected<std::string, Notice> ExportBoxes(const EditSession& session, const ExportFormat& format,
                                          const SharedRunInfo& run) {
  const auto setup = session.SetupInBoxes();
  if (!setup) return Unexpected{ExportFailureNotice(setup.error().description)};
  ExportSource source = ExportSourceOf(session.SetupPath(), session.Window().TrackText());
  source.info.run = run;
  return format.write(*setup, source);
}

Expected<std::string, Notice> TextToCopy(const EditSession& session, const SharedRunInfo& run) {
  return ExportBoxes(session, *ExportFormatNamed(kChatTextFormat), run);
}

std::optional<Notice> ExportBoxesTo(const EditSession& session, const ExportFormat& format, FileSystem& files,
                                    const std::string& path, const SharedRunInfo& run) {
  if (!session.SetupPath().empty() && SameFullPath(session.SetupPath(), path)) {
    return ExportFailureNotice(Tr("SetupImport", "it would replace the setup file itself"));
  }
  const auto text = ExportBoxes(session, format, run);
  if (!text) return text.error();
  // The new file goes to the folder of a whole path, as a save's does.
  const auto target = files.InspectTarget(FullPath(path));
  if (!target) return ExportFailureNotice(target.error().description);
  if (auto written = WriteWholeFile(files, *target, *text); !written) {
    return ExportFailureNotice(written.error().description);
  }
  return std::nullopt;
}

std::string ProposedExportPath(const EditSession& session, const ExportFormat& format) {
  if (session.SetupPath().empty()) return {};
  return Utf8FromPath(PathFromUtf8(session.SetupPath()).replace_extension(PathFromUtf8(std::string(format.extension))));
}

}  // namespace gridvane
