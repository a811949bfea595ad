#pragma once
// The comment's line ends. A setup file ends a line with a carriage return;
// the window's text (what the reader leaves, UTF-8) ends it with a carriage
// return and a line feed; people see one line feed per line end. A line
// feed that the file itself holds is no line end: a save drops every line
// feed, so it is not shown either, and showing it as a line end would turn
// it into a carriage return at the next save.

#include <string>
#include <string_view>

namespace gridvane {

// What a person sees for the window's text of a comment: each carriage
// return, with the line feed after it, becomes one line feed; a line feed
// on its own is left out.
std::string CommentShown(std::string_view memo);

// The window's text of a comment for what a person left in the comments
// box or wrote elsewhere (an imported JSON's comment): every line end, a
// line feed, a carriage return or the two as Windows writes them, becomes
// one carriage return and line feed.
std::string CommentFromShown(std::string_view shown);

}  // namespace gridvane
