#pragma once
// The formats a setup is exported in: one table of each format's name,
// its title and files, what it writes for the help, and its writer. The
// window's File > Export, gridvane-cli export (its --format, its help) and
// gridvane-script's export all read it.

#include <span>
#include <string>
#include <string_view>

#include "setupfile/setup_content.h"
#include "sharing/setup_text.h"

namespace gridvane {

// Where an exported setup comes from, besides its content.
struct ExportSource {
  std::string file;      // the setup's path as given ("" for none): the JSON's "file"
  SharedSetupInfo info;  // its track, its name and today's date
  // The 144 + n bytes of the file the setup is exported straight from
  // (gridvane-cli export), which its code carries as they are; "" for the
  // window's boxes, whose code is that of the bytes a save writes.
  std::string stored;
};

struct ExportFormat {
  std::string_view name;       // as --format and the script take it
  std::string_view title;      // for people: the window's menu item and its file dialog
  std::string_view filter;     // the file dialog's "description|pattern" pair
  std::string_view extension;  // a new file's ending, with its dot
  std::string_view help;       // what it writes, lines split by '\n'
  std::string (*write)(const SetupContent& setup, const ExportSource& source);
};

// The formats the window prints and copies.
inline constexpr std::string_view kSheetFormat = "sheet";
inline constexpr std::string_view kChatTextFormat = "text";
inline constexpr std::string_view kSetupCodeFormat = "code";

// Every format, in the order the help and the menu list them.
std::span<const ExportFormat> ExportFormats();

// A format's title, filter and help as people read them, translated (the
// table keeps them in English, marked for the catalogues).
std::string ExportFormatTitle(const ExportFormat& format);
std::string ExportFormatFilter(const ExportFormat& format);
std::string ExportFormatHelp(const ExportFormat& format);

// The format named `name`, or nothing.
const ExportFormat* ExportFormatNamed(std::string_view name);

// The source of a setup kept at `file` ("" for none) for `track` ("" for
// none): the file's name and today's date (UTC).
ExportSource ExportSourceOf(const std::string& file, std::string track);

}  // namespace gridvane
