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
// caption that labels one box alone names it as its buddy. The captions
// are translated in a context of their own, each with a note of its room,
// so that a language can shorten them here and keep the full words
// elsewhere (the setup sheet's groups, the Garage's Track column).
inline constexpr int kNoBox = -1;
struct CaptionPlace {
  const char* name;  // the label's object name
  std::string_view text;
  TwipsPlace place;
  int box;  // the field box the caption labels alone, or kNoBox
};
// Where the catalogues keep the captions' translations.
inline constexpr const char* kCaptionContext = "WindowCaptions";
constexpr std::string_view GroupCaption(int field) { return kFieldRows[static_cast<std::size_t>(field)].group; }
// clang-format off
inline constexpr std::array<CaptionPlace, 15> kCaptions{{
    //: The caption over the tire pressure boxes: room for about 6 characters on one line.
    {"lblTire", QT_TRANSLATE_NOOP("WindowCaptions", "Tires"), {120, 600, 492, 252}, kNoBox},
    //: The caption over the camber boxes: room for about 7 characters on one line.
    {"lblCamber", QT_TRANSLATE_NOOP("WindowCaptions", "Camber"), {1080, 600, 612, 252}, kNoBox},
    //: The caption over the shock boxes: room for about 7 characters on one line.
    {"lblShock", QT_TRANSLATE_NOOP("WindowCaptions", "Shocks"), {2280, 600, 612, 252}, kNoBox},
    //: The caption over the weight boxes: room for about 7 characters on one line.
    {"lblWeight", QT_TRANSLATE_NOOP("WindowCaptions", "Weights"), {3120, 120, 612, 252}, kNoBox},
    //: The caption of the cross weight box: room for about 6 characters on one line.
    {"Label5", QT_TRANSLATE_NOOP("WindowCaptions", "Cross"), {3120, 960, 492, 252}, 14},
    //: The caption over the gear ratio boxes: room for about 7 characters on one line.
    {"lblGears", QT_TRANSLATE_NOOP("WindowCaptions", "Gears"), {3960, 120, 612, 252}, kNoBox},
    //: The caption over the tire compound boxes: two lines of about 10 characters each.
    {"Label3", QT_TRANSLATE_NOOP("WindowCaptions", "Tire Compound"), {5040, 120, 852, 492}, kNoBox},
    //: The caption of the steering lock box: two lines of about 7 characters; no g, p, q or y on the second.
    {"lblLock", QT_TRANSLATE_NOOP("WindowCaptions", "Steering Lock"), {6120, 120, 612, 372}, 25},
    //: The caption over the spoiler boxes: room for about 7 characters on one line.
    {"lblSpoiler", QT_TRANSLATE_NOOP("WindowCaptions", "Spoilers"), {7080, 360, 612, 252}, kNoBox},
    //: The caption of the stagger box: room for about 8 characters on one line.
    {"Label6", QT_TRANSLATE_NOOP("WindowCaptions", "Stagger"), {7920, 240, 732, 252}, 32},
    //: The caption of the fuel box: room for about 6 characters on one line.
    {"lblFuel", QT_TRANSLATE_NOOP("WindowCaptions", "Fuel"), {4200, 1560, 492, 252}, 26},
    //: The caption over the two unknown boxes: two lines of about 8 characters; no g, p, q or y on the second.
    {"Label4", QT_TRANSLATE_NOOP("WindowCaptions", "Unknown ???"), {4800, 1920, 732, 372}, kNoBox},
    //: The caption of the turbo box: room for about 6 characters on one line.
    {"lblTurbo", QT_TRANSLATE_NOOP("WindowCaptions", "Turbo"), {4200, 2400, 492, 252}, 21},
    //: The caption of the track box: room for about 6 characters on one line.
    {"lblTrack", QT_TRANSLATE_NOOP("WindowCaptions", "Track"), {360, 120, 492, 252}, kNoBox},
    //: The caption over the comment box: room for about 10 characters on one line.
    {"lblComment", QT_TRANSLATE_NOOP("WindowCaptions", "Comments"), {5880, 1080, 852, 252}, kNoBox},
}};
// clang-format on
// Each group's caption reads as the group's name in the field table.
static_assert(kCaptions[0].text == GroupCaption(0) && kCaptions[1].text == GroupCaption(4) &&
              kCaptions[2].text == GroupCaption(8) && kCaptions[3].text == GroupCaption(12) &&
              kCaptions[5].text == GroupCaption(15) && kCaptions[6].text == GroupCaption(28) &&
              kCaptions[7].text == GroupCaption(25) && kCaptions[8].text == GroupCaption(23) &&
              kCaptions[9].text == GroupCaption(32) && kCaptions[10].text == GroupCaption(26) &&
              kCaptions[11].text == GroupCaption(22) && kCaptions[12].text == GroupCaption(21));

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
