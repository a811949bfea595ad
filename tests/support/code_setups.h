#pragma once
// Setups made to travel as setup codes: each field at its storage's limits
// and in between, name fields empty, full and of high Latin-1 bytes, and
// comments empty, of every Latin-1 byte, with carriage returns and lone
// line feeds, and of 32,767 characters. Each is the 144 + n bytes a save
// writes (its header and zero block), so that a code gives it back whole.

#include <string>
#include <vector>

namespace gridvane::testing {

struct CodeSetup {
  std::string what;   // for a failing test's message
  std::string bytes;  // the 144 + n bytes
};

// Every setup above; `longComments` adds those of 32,767 characters.
std::vector<CodeSetup> CodeSetups(bool longComments = true);

// `bytes` with the value stored at file slot `slot` (0 to 32, file order)
// set to `value`.
std::string WithStoredValue(std::string bytes, int slot, long long value);

// `bytes` with the name field `name` (at most 8 bytes, zero-padded) and
// the comment `comment`, bytes as the file holds them.
std::string WithNameAndComment(std::string bytes, const std::string& name, const std::string& comment);

// The default setup's bytes, as a save of a new window writes them.
std::string DefaultSetupBytes();

}  // namespace gridvane::testing

namespace gridvane::testing {

// Whether the comments box keeps the setup's comment as it is: no line feed
// (a save drops it) and no zero byte.
bool CommentsBoxKeeps(const CodeSetup& setup);

}  // namespace gridvane::testing
