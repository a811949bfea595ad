#include "common/memory_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <sys/resource.h>
#endif

namespace gridvane {
namespace {

TEST(ReserveForWriting, MakesRoomKeepingTheItemsAndNeverShrinks) {
  const struct {
    std::size_t items;
    std::size_t room;
  } cases[] = {{0, 0}, {0, 1}, {0, 100000}, {3, 2}, {3, 10}, {1000, 50000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items, room for " + std::to_string(c.room));
    std::vector<std::string> items(c.items);
    for (std::size_t k = 0; k < items.size(); ++k)
      items[k] = "item " + std::to_string(k) + " long enough to be on the heap";
    const std::vector<std::string> before = items;
    const std::size_t capacity = items.capacity();
    const std::string* data = items.data();
    ReserveForWriting(items, c.room);
    EXPECT_EQ(items, before);
    EXPECT_GE(items.capacity(), c.room);
    if (c.room <= capacity) {
      EXPECT_EQ(items.capacity(), capacity);
      EXPECT_EQ(items.data(), data);
    }
    // The room is there to be filled.
    while (items.size() < c.room) items.emplace_back(64, 'x');
    EXPECT_EQ(items.size(), std::max(c.items, c.room));
  }
}

// Appended items keep their order; the room doubles as it fills, starting
// from the least asked for.
TEST(AppendForWriting, KeepsTheOrderAndDoublesTheRoomFromTheLeast) {
  std::vector<std::string> items;
  std::vector<std::size_t> rooms;
  for (int k = 0; k < 1000; ++k) {
    AppendForWriting(items, "row " + std::to_string(k) + " long enough to be on the heap", 200);
    if (rooms.empty() || rooms.back() != items.capacity()) rooms.push_back(items.capacity());
  }
  ASSERT_EQ(items.size(), 1000u);
  for (int k = 0; k < 1000; ++k) EXPECT_EQ(items[k], "row " + std::to_string(k) + " long enough to be on the heap");
  EXPECT_EQ(rooms, (std::vector<std::size_t>{200, 400, 800, 1600}));
}

#ifdef __linux__
// Writes a byte to each page. Not checked by the address sanitizer, whose
// look-ups in its own shadow of the block would fault pages of their own.
#if defined(__GNUC__)
__attribute__((no_sanitize_address))
#endif
void WriteEachPage(unsigned char* bytes, std::size_t size) {
  for (std::size_t k = 0; k < size; k += 4096) bytes[k] = static_cast<unsigned char>(k / 4096);
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Pages asked for at once are there when written: writing a fresh block of
// a thousand pages then faults almost none of them.
TEST(PreparePagesForWriting, WritingPreparedPagesFaultsNone) {
  constexpr std::size_t kBytes = std::size_t{4} << 20;
  void* block = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(block, MAP_FAILED);
  auto* bytes = static_cast<unsigned char*>(block);
  // Not on a page's edge: only the whole pages inside are asked for.
  if (!PreparePagesForWriting(bytes + 100, kBytes - 100)) {
    ::munmap(block, kBytes);
    GTEST_SKIP() << "this system gives no pages in advance";
  }
  const long before = MinorFaults();
  WriteEachPage(bytes, kBytes);
  const long faults = MinorFaults() - before;
  std::uint64_t sum = 0;
  for (std::size_t k = 0; k < kBytes; k += 4096) sum += bytes[k];
  ::munmap(block, kBytes);
  EXPECT_LE(faults, 8) << "of " << kBytes / 4096 << " pages";
  EXPECT_EQ(sum, std::uint64_t{255} * 256 / 2 * 4);  // 1,024 pages: 0..255 four times
}
#endif

}  // namespace
}  // namespace gridvane
