#pragma once
// The comments box in Qt: the window's text of a comment shown and taken
// back by the one rule for line ends (common/comment_lines.h), with Qt's
// own paragraph and line separators read as line ends.

#include <QString>
#include <string>
#include <string_view>

namespace gridvane {

// What the Qt text box shows for the comments box's text (UTF-8): each
// carriage return, with the line feed after it, ends a paragraph; a line
// feed on its own is left out.
QString MemoForDisplay(std::string_view memo);

// The comments box's text (UTF-8) for what the user left in the Qt text box
// (its raw text, paragraph separators included): every line end becomes a
// carriage return and a line feed.
std::string MemoFromDisplay(const QString& shown);

}  // namespace gridvane
