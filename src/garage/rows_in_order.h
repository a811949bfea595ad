#pragma once
// Reading the setup files of one garage on several threads at once, the
// rows still handed on in the order asked for. Judging each setup as the
// window does is most of a scan's work, and each file is judged alone, so a
// machine's cores share it; the window receives the rows as if one thread
// had read them.

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "garage/garage_row.h"
#include "garage/setup_files_found.h"
#include "model/catalogue.h"
#include "setupfile/file_system.h"

namespace gridvane {

struct RowsToRead {
  std::string folder;                  // the garage's folder (the system's bytes)
  std::span<const FoundFile> listing;  // the folder's files
  std::span<const std::size_t> which;  // positions in `listing` to read, in the order their rows are handed on
  bool keepBytes = false;              // hand on each setup's bytes as read, too
};

// Takes one row, with its setup's bytes as read (empty unless keepBytes,
// or when the file holds no setup).
using TakeRow = std::function<void(GarageRow&& row, std::string&& bytes)>;

// Reads `rows` on `threads` threads in all, the calling thread one of them
// (with 1 it reads alone), each with a reader of its own, and hands every
// row to `take` on the calling thread, in the order of `rows.which`.
// `stopped` is asked between files, on any of the threads: once it says
// true no file is begun and no more rows are handed on; those handed on
// are the first ones, in order. Returns whether every row was handed on. A failure on
// any thread is thrown here, once every thread has ended.
bool ReadRowsInOrder(FileSystem& files, const Catalogue& catalogue, const RowsToRead& rows, unsigned threads,
                     const std::function<bool()>& stopped, const TakeRow& take);

// The threads a scan reads on: one for each of the machine's cores, at most 8.
unsigned ReadingThreads();

}  // namespace gridvane
