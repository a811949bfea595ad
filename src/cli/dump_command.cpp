#include "cli/dump_command.h"

#include <cstdint>
#include <cstdio>
#include <iomanip>

#include "common/comment_lines.h"
#include "common/terminal_text.h"
#include "common/translation.h"
#include "common/utf8.h"
#include "model/field_table.h"
#include "model/field_texts.h"
#include "model/real_value.h"
#include "setupfile/name_field_text.h"
#include "sharing/setup_json.h"

namespace gridvane::cli {
namespace {

struct Parameter {
  int field;
  std::string name;
  std::int64_t value;
  int places;
};

Parameter ParameterOf(const SetupContent& setup, int field) {
  const FieldRow& row = kFieldRows[static_cast<std::size_t>(field)];
  return {field, FieldNameText(field), static_cast<std::int64_t>(setup.values[static_cast<std::size_t>(field)]),
          row.decimals};
}

void WriteText(const CliContext& context, const std::string& path, const SetupContent& setup) {
  std::ostream& out = context.out;
  out << Placed(Tr("CliOutput", "File: %1"), {Printable(path)}) << '\n';
  for (int field = 0; field < kFieldCount; ++field) {
    const Parameter p = ParameterOf(setup, field);
    out << "  " << LeftAligned(p.name, 15) << std::setw(11) << p.value;
    if (p.places > 0) out << "  " << Placed(Tr("CliOutput", "real %1"), {ShownNumber(ScaledText(p.value, p.places))});
    out << '\n';
  }
  out << Placed(Tr("CliOutput", "Name field: %1  (%2)"),
                {Printable(NameFieldText(setup.nameField)), NameFieldHex(setup.nameField)})
      << '\n';
  const std::string comment = PrintableLines(CommentShown(setup.comment));
  if (comment.empty()) {
    out << Tr("CliOutput", "Comment: none") << '\n';
  } else {
    out << Tr("CliOutput", "Comment:") << '\n' << comment;
    if (comment.back() != '\n') out << '\n';
  }
}

}  // namespace

int RunDump(const CliContext& context, const std::string& path, bool json) {
  const auto setup = ReadSetup(context, path);
  if (!setup) return kExitTrouble;
  if (json) {
    WriteSetupJson(context.out, path, *setup, false);
  } else {
    WriteText(context, path, *setup);
  }
  return kExitSuccess;
}

}  // namespace gridvane::cli
