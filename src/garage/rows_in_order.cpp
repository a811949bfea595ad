#include "garage/rows_in_order.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "common/thread_priority.h"
#include "garage/garage_row_reader.h"

namespace gridvane {
namespace {

// Files a thread takes at a time: few enough that the first rows come at
// once and every thread has work until the end, many enough that taking
// them costs nothing beside judging them.
constexpr std::size_t kChunkFiles = 16;

struct Chunk {
  std::vector<GarageRow> rows;
  std::vector<std::string> bytes;
  bool whole = false;  // every file of it read, not stopped part way
  bool ended = false;  // its reading is over
};

class Reading {
 public:
  Reading(FileSystem& files, const Catalogue& catalogue, const RowsToRead& rows, const std::function<bool()>& stopped)
      : files_(files),
        catalogue_(catalogue),
        rows_(rows),
        stopped_(stopped),
        chunks_((rows.which.size() + kChunkFiles - 1) / kChunkFiles) {}

  std::size_t Chunks() const { return chunks_.size(); }

  // Reads the chunks no thread has taken, until none is left or the reading
  // stops. What fails is kept for the calling thread, and stops the rest.
  void ReadChunks(std::optional<GarageRowReader>& reader, bool once) {
    try {
      do {
        const std::size_t chunk = next_.fetch_add(1);
        if (chunk >= chunks_.size()) return;
        if (!reader) reader.emplace(files_, catalogue_, rows_.folder);
        if (!ReadChunk(*reader, chunk)) return;
      } while (!once);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      stop_ = true;
      ended_.notify_all();
    }
  }

  // Whether `chunk` is read (or its reading is over), taking it if so.
  std::optional<Chunk> TakeIfEnded(std::size_t chunk) {
    const std::lock_guard lock(mutex_);
    if (!chunks_[chunk].ended) return std::nullopt;
    return std::move(chunks_[chunk]);
  }

  // Waits until `chunk`'s reading is over or a thread has failed.
  void WaitFor(std::size_t chunk) {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [&] { return chunks_[chunk].ended || failure_; });
  }

  // Whether a chunk is left for a thread to take.
  bool AnyLeft() const { return next_.load() < chunks_.size(); }

  void Stop() { stop_ = true; }

  void ThrowAnyFailure() {
    const std::lock_guard lock(mutex_);
    if (failure_) std::rethrow_exception(failure_);
  }

  bool Failed() {
    const std::lock_guard lock(mutex_);
    return failure_ != nullptr;
  }

 private:
  // Returns whether the chunk was read whole.
  bool ReadChunk(GarageRowReader& reader, std::size_t chunk) {
    Chunk read;
    const std::size_t from = chunk * kChunkFiles;
    const std::size_t through = std::min(from + kChunkFiles, rows_.which.size());
    read.whole = true;
    for (std::size_t k = from; k < through; ++k) {
      if (stop_ || stopped_()) {
        stop_ = true;
        read.whole = false;
        break;
      }
      std::string bytes;
      read.rows.push_back(reader.Read(rows_.listing[rows_.which[k]], rows_.keepBytes ? &bytes : nullptr));
      read.bytes.push_back(std::move(bytes));
    }
    read.ended = true;
    const bool whole = read.whole;
    {
      const std::lock_guard lock(mutex_);
      chunks_[chunk] = std::move(read);
    }
    ended_.notify_all();
    return whole;
  }

  FileSystem& files_;
  const Catalogue& catalogue_;
  const RowsToRead& rows_;
  const std::function<bool()>& stopped_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable ended_;
  std::vector<Chunk> chunks_;  // guarded by mutex_ once the threads run
  std::exception_ptr failure_;
};

}  // namespace

bool ReadRowsInOrder(FileSystem& files, const Catalogue& catalogue, const RowsToRead& rows, unsigned threads,
                     const std::function<bool()>& stopped, const TakeRow& take) {
  Reading reading(files, catalogue, rows, stopped);
  const std::size_t helpers = std::min<std::size_t>(std::max(threads, 1U) - 1, reading.Chunks());
  std::size_t handed = 0;
  bool whole = true;
  {
    std::vector<std::thread> running;
    // However this block ends, the helpers stop taking files and are waited
    // for: before a failure of theirs is thrown, or one of `take` leaves.
    struct Joined {
      Reading& reading;
      std::vector<std::thread>& running;
      ~Joined() {
        reading.Stop();
        for (std::thread& thread : running) thread.join();
      }
    } joined{reading, running};
    for (std::size_t k = 0; k < helpers; ++k) {
      try {
        running.emplace_back([&reading] {
          GiveThisThreadTheLowestPriority();
          std::optional<GarageRowReader> reader;
          reading.ReadChunks(reader, false);
        });
      } catch (const std::system_error&) {
        break;  // no more threads to be had: those there are read it all
      }
    }

    // Hands on each chunk once it is read; while the next is still being
    // read elsewhere, this thread reads one too.
    std::optional<GarageRowReader> reader;
    while (handed < reading.Chunks() && whole) {
      if (stopped()) {
        whole = false;
        break;
      }
      std::optional<Chunk> chunk = reading.TakeIfEnded(handed);
      if (!chunk) {
        if (reading.AnyLeft()) {
          reading.ReadChunks(reader, true);
        } else {
          reading.WaitFor(handed);
        }
        if (reading.Failed()) break;
        continue;
      }
      for (std::size_t k = 0; k < chunk->rows.size(); ++k) take(std::move(chunk->rows[k]), std::move(chunk->bytes[k]));
      whole = chunk->whole;
      ++handed;
    }
  }
  reading.ThrowAnyFailure();
  return whole && handed == reading.Chunks();
}

unsigned ReadingThreads() { return std::clamp(std::thread::hardware_concurrency(), 1U, 8U); }

}  // namespace gridvane
