/*
 * Watches the folder of one file with inotify for close-after-write and moved-in events, so a save
 * made by writing a file elsewhere and renaming it over FILE is caught as well as a direct write.
 * Changed drains every queued event and answers true if any carried the file's own name.
 */
#include "tools/skin/skin_preview_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace q88skin {

FileWatch::FileWatch(const std::string& path) {
  const std::filesystem::path file(path);
  name_ = file.filename().string();
  // A bare file name is watched in the current folder.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // Non-blocking, so Changed can drain the queue without waiting.
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) {
    error_ = "cannot watch for changes: ";
    error_ += std::strerror(errno);
    return;
  }
  watch_ = inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
  // On this failure watch_ is negative, so Changed always answers false; the descriptor is still
  // closed by the destructor.
  if (watch_ < 0) error_ = "cannot watch " + folder.string() + " for changes: " + std::strerror(errno);
}

FileWatch::~FileWatch() {
  if (fd_ >= 0) close(fd_);
}

bool FileWatch::Changed() {
  if (watch_ < 0) return false;
  bool changed = false;
  // Aligned for the event records the kernel writes into it.
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got <= 0) break;  // EAGAIN: nothing more has arrived
    // Each record is the fixed header followed by len name bytes; the loop stops when a whole
    // header no longer fits in what was read.
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // A name is only there when len > 0, padded with NULs.
      if (event->len > 0 && name_ == std::string_view(event->name, strnlen(event->name, event->len))) changed = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return changed;
}

}  // namespace q88skin
