#pragma once
// Where every control of the window stands: the one table of places, in
// twips on the client area, that the window is built from and that its
// tests and the start-up benchmark's baseline read. The work panel's own
// controls are placed from the inside of its border.

#include <QRect>
#include <array>
#include <cstddef>
#include <string_view>

#include "app/app_messages.h"
#include "app/twips.h"
#include "model/field_table.h"

namespace gridvane {

// A control's designed left, top, width and height, in twips.
struct TwipsPlace {
  int left;
  int top;
  int width;
  int height;
};

inline QRect TwipsRect(const TwipsPlace& place) { return TwipsRect(place.left, place.top, place.width, place.height); }

// The area below the menu bar.
inline constexpr int kClientWidth = 8760;
inline constexpr int kClientHeight = 3108;

// Every field box, and the track box, is this high.
inline constexpr int kFieldHeight = 288;

// Where each field box stands, by field index; every one is kFieldHeight
// high.
struct FieldPlace {
  int left;
  int top;
  int width;
};
// clang-format off
inline constexpr std::array<FieldPlace, kFieldCount> kFieldPlaces{{
    {120, 960, 372},   {480, 960, 372},   {120, 1200, 372},  {480, 1200, 372},   // tires
    {1080, 960, 492},  {1560, 960, 492},  {1080, 1200, 492}, {1560, 1200, 492},  // camber
    {2280, 960, 372},  {2640, 960, 372},  {2280, 1200, 372}, {2640, 1200, 372},  // shocks
    {3120, 360, 492},  {3120, 600, 492},  {3120, 1200, 492},                     // weights
    {3960, 480, 492},  {3960, 720, 492},  {3960, 960, 492},                      // gears 1-3
    {4440, 480, 492},  {4440, 720, 492},  {4440, 960, 492},                      // gears 4-6
    {4200, 2640, 372},                                                           // turbo
    {4920, 2400, 372},                                                           // unknown 1
    {7080, 600, 492},  {7080, 840, 492},                                         // spoilers
    {6120, 600, 372},                                                            // steering lock
    {4200, 1800, 492},                                                           // fuel
    {4920, 2640, 372},                                                           // unknown 2
    {5040, 600, 372},  {5400, 600, 372},  {5040, 840, 372},  {5400, 840, 372},   // tire compound
    {8040, 720, 492},                                                            // stagger
}};
// clang-format on
constexpr TwipsPlace FieldBoxPlace(int field) {
  const FieldPlace& place = kFieldPlaces[static_cast<std::size_t>(field)];
  return {place.left, place.top, place.width, kFieldHeight};
}

// The captions: plain text on the window's colour. Like the classic
// toolkit's labels they break between words when the caption is wider than
// the label: "Tire Compound" and "Steering Lock" by design, "Unknown ???"
// because its caption does not fit on one line in any sans serif at 8 pt.
// A caption over a group of boxes is the group's name in the field table; a
// caption that labels one box alone names it as its buddy.
inline constexpr int kNoBox = -1;
struct CaptionPlace {
  const char* name;  // the label's object name
  std::string_view text;
  TwipsPlace place;
  int box;  // the field box the caption labels alone, or kNoBox
  const char* context = "FieldGroups";  // where the catalogues keep its translation
};
constexpr std::string_view GroupCaption(int field) { return kFieldRows[static_cast<std::size_t>(field)].group; }
inline constexpr std::array<CaptionPlace, 15> kCaptions{{
    {"lblTire", GroupCaption(0), {120, 600, 492, 252}, kNoBox},
    {"lblCamber", GroupCaption(4), {1080, 600, 612, 252}, kNoBox},
    {"lblShock", GroupCaption(8), {2280, 600, 612, 252}, kNoBox},
    {"lblWeight", GroupCaption(12), {3120, 120, 612, 252}, kNoBox},
    {"Label5", kCrossCaption, {3120, 960, 492, 252}, 14, "AppMessages"},
    {"lblGears", GroupCaption(15), {3960, 120, 612, 252}, kNoBox},
    {"Label3", GroupCaption(28), {5040, 120, 852, 492}, kNoBox},
    {"lblLock", GroupCaption(25), {6120, 120, 612, 372}, 25},
    {"lblSpoiler", GroupCaption(23), {7080, 360, 612, 252}, kNoBox},
    {"Label6", GroupCaption(32), {7920, 240, 732, 252}, 32},
    {"lblFuel", GroupCaption(26), {4200, 1560, 492, 252}, 26},
    {"Label4", GroupCaption(22), {4800, 1920, 732, 372}, kNoBox},
    {"lblTurbo", GroupCaption(21), {4200, 2400, 492, 252}, 21},
    {"lblTrack", kTrackCaption, {360, 120, 492, 252}, kNoBox, "AppMessages"},
    {"lblComment", kCommentsCaption, {5880, 1080, 852, 252}, kNoBox, "AppMessages"},
}};

inline constexpr TwipsPlace kTrackBoxPlace{960, 120, 1692, kFieldHeight};
inline constexpr TwipsPlace kMemoPlace{5520, 1320, 3132, 1572};
inline constexpr TwipsPlace kWorkPanelPlace{120, 1680, 3972, 1332};

// Inside the work panel.
inline constexpr TwipsPlace kPartLabelPlace{120, 120, 3732, 252};
inline constexpr TwipsPlace kInputPlace{120, 480, 2652, 396};
inline constexpr TwipsPlace kStepUpPlace{2760, 480, 372, 324};
inline constexpr TwipsPlace kDecimalCaptionPlace{3240, 600, 612, 252};
inline constexpr TwipsPlace kHexViewPlace{120, 840, 2652, 372};
inline constexpr TwipsPlace kStepDownPlace{2760, 840, 372, 324};
inline constexpr TwipsPlace kHexCaptionPlace{3240, 960, 372, 252};

}  // namespace gridvane
