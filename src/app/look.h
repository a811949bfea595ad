#pragma once
// The look the window is designed for, whatever the desktop's theme.

class QFont;

namespace gridvane {

// The Fusion style with its light standard palette, set once the
// QApplication exists: the window's back colours are fixed, so a dark
// desktop theme must not change the text and frame colours around them.
void ApplyLook();

// The installed family asked for where the design names "MS Sans Serif" and
// "Arial". Asking for a family that is not installed makes Qt search its
// aliases at start-up; Liberation Sans has Arial's metrics and stands in
// well for the old bitmap sans serif too. Windows has Arial itself, and Qt
// draws no bitmap fonts there.
#ifdef _WIN32
inline constexpr const char* kSansSerifFamily = "Arial";
inline constexpr const char* kArialFamily = "Arial";
#else
inline constexpr const char* kSansSerifFamily = "Liberation Sans";
inline constexpr const char* kArialFamily = "Liberation Sans";
#endif

// A font of the design: family, size in points, bold.
QFont DesignFont(const char* family, double points, bool bold);

}  // namespace gridvane
