#pragma once
// One field of a CSV line, as spreadsheets read it (RFC 4180).

#include <string>
#include <string_view>

namespace gridvane {

// A field holding a comma, a quote, a CR or an LF comes back in quotes with
// each quote doubled; any other field comes back as it is.
std::string CsvField(std::string_view text);

}  // namespace gridvane
