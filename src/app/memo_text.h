#pragma once
// The comments box holds its lines the way the setup file's reader leaves
// them: a carriage return and a line feed end a line. A stored line feed of
// its own (the reader keeps it) is no line end: saving drops every line
// feed, so the box does not show it as one either. Qt's text box knows only
// paragraphs; these two functions translate at that one place.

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
