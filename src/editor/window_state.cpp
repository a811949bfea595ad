#include "editor/window_state.h"

#include <algorithm>

namespace gridvane {
WindowState::WindowState() : track_("Atlanta"), memo_("a\r\na\r\n") {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = {std::string(kFieldRows[i].defaultText), kFieldRows[i].designedColour};
  }
}

void WindowState::SetFieldText(int field, std::string_view text) {
  FieldBox& box = fields_.at(Index(field));
  if (box.text == text) return;
  box.text.assign(text);
  changes_.fieldText.set(static_cast<std::size_t>(field));
}

void WindowState::SetFieldColour(int field, Colour colour) {
  FieldBox& box = fields_.at(Index(field));
  if (box.colour == colour) return;
  box.colour = colour;
  changes_.fieldColour.set(static_cast<std::size_t>(field));
}

void WindowState::SetInputText(std::string_view text) {
  if (input_ == text) return;
  input_.assign(text);
  changes_.input = true;
  if (!inputChanged_) return;
  struct Nesting {
    int& depth;
    ~Nesting() { --depth; }
  } nesting{++inputDepth_};
  deepestInput_ = std::max(deepestInput_, inputDepth_);
  inputChanged_();
}

void WindowState::SetViewText(std::string_view text) {
  if (view_ == text) return;
  view_.assign(text);
  changes_.view = true;
}

void WindowState::SetPartCaption(std::string_view caption) {
  if (part_ == caption) return;
  part_.assign(caption);
  changes_.part = true;
}

void WindowState::SetTrackText(std::string_view text) {
  if (track_ == text) return;
  track_.assign(text);
  changes_.track = true;
  if (trackChanged_) trackChanged_();
}

void WindowState::PickTrack(std::string_view name) {
  if (track_ == name) return;
  track_.assign(name);
  changes_.track = true;
}

void WindowState::SetMemoText(std::string_view text) {
  if (memo_ == text) return;
  memo_.assign(text);
  changes_.memo = true;
}

WindowChanges WindowState::TakeChanges() {
  WindowChanges taken = changes_;
  changes_ = WindowChanges{};
  return taken;
}

}  // namespace gridvane
