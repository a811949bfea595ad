#pragma once
// Turning a setup file's bytes into window content and back, in memory.

#include <array>
#include <string>
#include <string_view>

#include "common/expected.h"
#include "setupfile/setup_content.h"

namespace gridvane {

// Why a setup could not be read or written; `description` is short, for
// people (a save error message appends it).
struct SetupError {
  std::string description;
};

// The comment length stored at offset 140; fails when fewer than 144 bytes
// are given or the length lies outside 0 to 32767.
Expected<int, SetupError> CommentLength(std::string_view fixedPart);

// Reads a setup from the first 144 + n bytes of a file (later bytes are
// ignored). The header, name field and zero block are not checked. Each
// stored carriage return becomes a carriage return and a line feed.
Expected<SetupContent, SetupError> DecodeSetup(std::string_view bytes);

// The 144 + n bytes that a save writes: header, the Number reading of every
// field text, the name field (at most 8 bytes, zero-padded), the zero block,
// and the comment without its line feeds. Fails, writing nothing, on a value
// a codec refuses, a comment of more than 32767 characters (counted before
// the line feeds are dropped), or a comment character above 255; in this
// order when there is more than one fault.
Expected<std::string, SetupError> EncodeSetup(const std::array<std::string, kFieldCount>& fieldTexts,
                                              std::string_view comment, std::string_view nameField);

// The same from the values themselves, by field index: what a decoded setup
// holds. The field-text form reads the texts and comes here.
Expected<std::string, SetupError> EncodeSetup(const std::array<double, kFieldCount>& values,
                                              std::string_view comment, std::string_view nameField);

}  // namespace gridvane
