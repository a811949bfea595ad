// The work panel: selecting a field, filtering and committing the edit box,
// the "+" and "-" buttons, the hex view and the full validation.
//
// All of it rests on the edit box's rule: assigning its text runs
// txtInput_Change before the assignment returns, and only when the text
// differs. That is what ends the recursion: the filter's output passes the
// filter unchanged, "0" replaces an empty text once, and a corrected value
// needs no second correction.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "editor/editor.h"
#include "editor/input_rule.h"
#include "validation/field_rule.h"

namespace gridvane {

void Editor::txtInput_Change() {
  if (ended_) return;
  if (window_.InputText().empty()) window_.SetInputText("0");
  CharCheck();
  if (switchingField_ == 0 && currentField_ != -1) EditText();
  // Read after the commit, whose correction keeps the value within the
  // field's storage.
  const std::string hex = HexIt(NumberReading(window_.InputText()));
  // A 2-byte field shows only its low two bytes.
  window_.SetViewText(std::string_view(hex).substr(IsTwoByteField(currentField_) ? 6 : 0));
}

void Editor::CharCheck() {
  const std::string& text = window_.InputText();
  // A byte of a character beyond ASCII is never a digit or "-", so
  // filtering UTF-8 byte by byte keeps what filtering by character keeps.
  auto retained = [&text](std::size_t p) { return KeptInInput(static_cast<unsigned char>(text[p]), p); };
  std::size_t p = KeptLength(text);
  // Every character retained: the rebuilt text equals the text, and its
  // assignment would change nothing and run nothing.
  if (p == text.size()) return;
  std::string kept(text, 0, p);
  for (++p; p < text.size(); ++p) {
    if (retained(p)) kept += text[p];
  }
  window_.SetInputText(kept);
}

void Editor::EditText() {
  const int field = currentField_;
  window_.SetFieldText(field, window_.InputText());
  ValidEntry();
  if (window_.FieldText(field) != window_.InputText()) {
    const std::string corrected = window_.FieldText(field);
    window_.SetInputText(corrected);
  }
}

void Editor::ValidEntry() {
  const int field = currentField_;
  ++validations_;
  const FieldVerdict verdict =
      JudgeField(catalogue_, field, window_.InputText(), window_.FieldText(field), window_.TrackText());
  if (verdict.corrected) window_.SetFieldText(field, verdict.correction);
  window_.SetFieldColour(field, verdict.colour);
}

std::string Editor::HexIt(double x) const {
  // Any value is taken: rounded to the nearest whole number (halves to the
  // even one) and shown as the low 32 bits of its two's complement, so every
  // value a field's storage holds, -2147483648 to 4294967295, shows its
  // stored bytes. NaN and the infinities show 0.
  constexpr double kSpan = 4294967296.0;
  const double whole = std::isfinite(x) ? std::nearbyint(x) : 0;
  // Every step is exact: the result is a whole number from 0 to 2^32 - 1.
  const auto bits = static_cast<std::uint32_t>(whole - kSpan * std::floor(whole / kSpan));
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char text[12];
  for (int k = 0; k < 4; ++k) {
    const unsigned byte = (bits >> (24 - 8 * k)) & 0xFF;
    text[3 * k] = ' ';
    text[3 * k + 1] = kDigits[byte >> 4];
    text[3 * k + 2] = kDigits[byte & 15];
  }
  return std::string(text, sizeof text);
}

void Editor::txtF_Click(std::int16_t index) {
  if (ended_) return;
  // Read first: an index outside the catalogue is refused before anything
  // changes.
  const std::string_view label = catalogue_.FieldLabel(index);
  if (currentField_ == index) {
    switchingField_ = 0;
  } else if (currentField_ != -1) {
    // Commit the field being left; the flag keeps a correction's nested run
    // from committing it into the wrong box once CurrentField moves on.
    switchingField_ = 1;
    EditText();
  }
  switchingField_ = 0;
  currentField_ = index;
  window_.SetPartCaption(label);
  const std::string text = window_.FieldText(index);
  window_.SetInputText(text);
  toolkit_.FocusInput();
  toolkit_.QueueLeftArrow();
}

void Editor::cmdUp_Click() {
  if (ended_) return;
  StepInput(+1);
}

void Editor::cmdDown_Click() {
  if (ended_) return;
  StepInput(-1);
}

void Editor::StepInput(int direction) {
  // No range test here: the change that follows commits the value, and past
  // a storage limit the correction wraps it to the opposite extreme.
  const double step = static_cast<double>(catalogue_.FieldStep(currentField_));
  const double v = NumberReading(window_.InputText()) + direction * step;
  window_.SetInputText(NumberText(v));
}

void Editor::TotalValidCheck() {
  for (int i = 0; i < kFieldCount; ++i) {
    currentField_ = static_cast<std::int16_t>(i);
    // When the text differs, the change this causes validates the field once
    // already; ValidEntry below does it again.
    const std::string text = window_.FieldText(i);
    window_.SetInputText(text);
    window_.SetPartCaption(catalogue_.FieldLabel(i));
    ValidEntry();
  }
}

}  // namespace gridvane
