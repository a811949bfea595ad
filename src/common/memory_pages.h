#pragma once
// Memory about to be filled all at once. A new block of a few megabytes
// gets its pages from the system one fault at a time as it is first
// written, and on some machines (a virtual one especially) each fault costs
// several microseconds: filling thousands of rows would spend most of its
// time faulting. Asked for in one call, the same pages come many times
// sooner.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace gridvane {

// Asks the system for the whole pages of [start, start + bytes) now, ready
// to be written. Only a hint: where the system cannot (Windows, a Linux
// before 5.14, short of memory), the pages come as they are first written,
// as always. Tells whether the system gave them.
bool PreparePagesForWriting(void* start, std::size_t bytes);

// Makes room in `items` for `count` items, its new room's pages prepared
// for writing.
template <class T>
void ReserveForWriting(std::vector<T>& items, std::size_t count) {
  if (count <= items.capacity()) return;
  items.reserve(count);
  PreparePagesForWriting(items.data() + items.size(), (items.capacity() - items.size()) * sizeof(T));
}

// Appends `item` to `items`, which grow as they fill by doubling their room
// (to at least `least` items), each new room's pages prepared for writing.
template <class T>
void AppendForWriting(std::vector<T>& items, T&& item, std::size_t least) {
  if (items.size() == items.capacity()) ReserveForWriting(items, std::max(2 * items.capacity(), least));
  items.push_back(std::move(item));
}

}  // namespace gridvane
