#pragma once
// Finding a track by the track box's text or by a setup file's path.
// Upper-casing changes only the letters a to z (see common/text_case.h).

#include <string_view>

#include "model/catalogue.h"

namespace gridvane {

// Index (1 to 16) of the track whose name equals the text, ignoring case;
// 0 when none does. A later match wins (the names are distinct anyway).
int TrackNumber(const Catalogue& catalogue, std::string_view text);

// The front-spoiler and stagger references of the track named by the track
// box's text; 0 when the text names no track.
double SpoilerCheck(const Catalogue& catalogue, std::string_view trackBoxText);
double StaggerCheck(const Catalogue& catalogue, std::string_view trackBoxText);

// Index of the first track, in index order, whose key occurs anywhere in the
// path, ignoring case; 0 when no key does. Folder names, the file name and
// the extension are searched alike.
int TrackFromPath(const Catalogue& catalogue, std::string_view path);

}  // namespace gridvane
