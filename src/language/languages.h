#pragma once
// The languages Gridvane speaks besides English, each with its catalogue
// (translations/gridvane_<code>.ts) and the name the Language menu shows,
// in the language itself.

#include <array>
#include <string_view>

namespace gridvane {

struct Language {
  std::string_view code;  // as the catalogue's file is named: "de", "pt_BR"
  std::string_view name;  // "Deutsch"
};

inline constexpr std::array<Language, 5> kLanguages = {{
    {"pt_BR", "Português (Brasil)"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
}};

}  // namespace gridvane
