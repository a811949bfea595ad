#pragma once
// The texts sharing a setup shows people about setup codes and links, each
// written once and named, so that a translation has one place to go. The
// window and gridvane-script show the notices; gridvane-cli prints the
// reasons after the file's name.

#include <string>
#include <string_view>

#include "common/notice.h"
#include "sharing/setup_code.h"

namespace gridvane {

// Why a text gives no setup, as one clause: "holds no setup code (a word
// that begins with GV1)", "holds a setup code that is cut short: 150 of its
// 192 characters", "... damaged ...", "... of version 2 ...", "... longer
// than any setup's ...".
std::string CodeRefusalText(const CodeRefusal& refusal);

// Edit > Paste Setup and a dropped text: "The text holds no setup code ...".
Notice PasteFailureNotice(const CodeRefusal& refusal);

// A gridvane: link that gives no setup: its code's refusal, or a link longer
// than any setup's.
Notice LinkFailureNotice(const CodeRefusal& refusal);

}  // namespace gridvane
