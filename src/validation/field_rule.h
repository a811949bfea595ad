#pragma once
// The rule that judges one field: the wrap at the storage limits and the
// back colour of the field's box. A pure function of what it reads, so the
// window's ValidEntry only reads the four texts and writes the two results.

#include <string_view>

#include "common/colour.h"
#include "model/catalogue.h"

namespace gridvane {

struct FieldVerdict {
  bool corrected = false;       // the field box's text is replaced ...
  std::string_view correction;  // ... by this text (a constant)
  Colour colour = kWhite;       // the box's new back colour
};

// `field` 0 to 32; `inputText` is the edit box's text, `fieldText` the field
// box's text before the call, `trackText` the track box's text.
FieldVerdict JudgeField(const Catalogue& catalogue, int field, std::string_view inputText,
                        std::string_view fieldText, std::string_view trackText);

}  // namespace gridvane
