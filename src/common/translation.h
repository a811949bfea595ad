#pragma once
// The texts people read, in their language. The core marks each text where
// it is written: Tr("Context", "text") where it is used at once, and
// TrNoop("Context", "text") for a constant that is translated where it is
// shown (lupdate reads both, as translate and QT_TRANSLATE_NOOP). A front
// that speaks a language installs a translation at start; with none
// installed (gridvane-script, the tests) every text is its English source,
// byte for byte. A text with a value inside keeps a "%1" for it, so that a
// translator can move it; Placed() puts the values in after translating.
// Texts that programs read (files, JSON, CSV, command words) are never
// marked.

#include <initializer_list>
#include <string>
#include <string_view>

namespace gridvane {

// The translation of `source` in `context`, or nothing (a null or empty
// result) when the catalogue has none. `n` is the count of a text with a
// "%n" in it (a plural), -1 for any other text; `disambiguation` is the
// catalogue entry's comment (TrN's English text for one), or null.
using TranslateFunction = std::string (*)(const char* context, const char* source, const char* disambiguation, int n);

// Installed once, before any other thread starts; `decimalPoint` is the
// language's (a "," in German), what DecimalPoint() gives.
void InstallTranslation(TranslateFunction translate, std::string_view decimalPoint);

// The text in the installed language, its source when there is none.
std::string Tr(const char* context, const char* source);
// As Tr, for a text marked elsewhere with TrNoop and held as a view; an
// empty text stays empty.
std::string Tr(const char* context, std::string_view source);
// As Tr, for a text with a count in it: "%n" becomes `n`, and the catalogue
// chooses the form of the language for that count. `source` is the English
// text for any count but one, `one` the English text for one: with no
// catalogue, English keeps its two forms ("1 field", "2 fields"). lupdate
// reads `one` as the entry's disambiguation, so the translator sees both.
std::string TrN(const char* context, const char* source, const char* one, int n);
// Marks a constant for the catalogues; it is translated with Tr where it is shown.
constexpr const char* TrNoop(const char* /*context*/, const char* source) { return source; }

// The decimal point of the installed language, "." with none: for numbers
// a person reads, never for what is written for programs.
std::string_view DecimalPoint();
// A number's text, as ScaledText or NumberText writes it, with the
// language's decimal point.
std::string ShownNumber(std::string_view text);

// The pattern with "%1" to "%9" replaced by the values in order, in one
// pass, so that a value holding a "%2" stays as it is. A "%" followed by
// anything else stays too.
std::string Placed(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace gridvane
