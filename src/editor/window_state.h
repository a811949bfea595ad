#pragma once
// The window's controls as the editing logic sees them, with the toolkit's
// notification rules:
//  - assigning the edit box's text runs its change handler before the
//    assignment returns, and only when the text differs; the handler may
//    assign again, nesting a further run;
//  - assigning the track box's text runs its change handler the same way;
//  - assigning any other text, a colour or a caption runs nothing.
// Field boxes take no typing: their texts change only through the program.
// Every change is also recorded, so that a view redraws only what changed.

#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <string_view>

#include "common/colour.h"
#include "model/field_table.h"

namespace gridvane {

// What changed since a view last looked.
struct WindowChanges {
  std::bitset<kFieldCount> fieldText;
  std::bitset<kFieldCount> fieldColour;
  bool input = false;
  bool view = false;
  bool part = false;
  bool track = false;
  bool memo = false;

  bool Any() const { return fieldText.any() || fieldColour.any() || input || view || part || track || memo; }
};

class WindowState {
 public:
  // The designed state: default field texts and colours, "Atlanta", the
  // six-character comment, empty edit box, hex view and part label.
  WindowState();

  const std::string& FieldText(int field) const { return fields_.at(Index(field)).text; }
  Colour FieldColour(int field) const { return fields_.at(Index(field)).colour; }
  void SetFieldText(int field, std::string_view text);
  void SetFieldColour(int field, Colour colour);

  const std::string& InputText() const { return input_; }  // txtInput
  void SetInputText(std::string_view text);                // runs the edit box's change handler
  const std::string& ViewText() const { return view_; }    // txtView
  void SetViewText(std::string_view text);
  const std::string& PartCaption() const { return part_; }  // lblPart
  void SetPartCaption(std::string_view caption);
  const std::string& TrackText() const { return track_; }  // cmbTrack
  void SetTrackText(std::string_view text);                 // runs the track box's change handler
  // The user picks an entry of the track box's list: the text becomes the
  // entry and no change handler runs (a pick is notified as a click).
  void PickTrack(std::string_view name);
  const std::string& MemoText() const { return memo_; }    // txtMemo
  void SetMemoText(std::string_view text);

  // The handlers that the edit box and the track box run on a change.
  void OnInputChange(std::function<void()> handler) { inputChanged_ = std::move(handler); }
  void OnTrackChange(std::function<void()> handler) { trackChanged_ = std::move(handler); }

  // The deepest nesting of edit box change handlers seen since the last
  // reset (0 when none ran).
  int DeepestInputChange() const { return deepestInput_; }
  void ResetDeepestInputChange() { deepestInput_ = 0; }

  // Returns what changed since the previous call and starts afresh.
  WindowChanges TakeChanges();

 private:
  struct FieldBox {
    std::string text;
    Colour colour;
  };
  static std::size_t Index(int i) { return i < 0 ? SIZE_MAX : static_cast<std::size_t>(i); }

  std::array<FieldBox, kFieldCount> fields_;
  std::string input_;
  std::string view_;
  std::string part_;
  std::string track_;
  std::string memo_;
  std::function<void()> inputChanged_;
  std::function<void()> trackChanged_;
  int inputDepth_ = 0;
  int deepestInput_ = 0;
  WindowChanges changes_;
};

}  // namespace gridvane
