// Tells when a file has been written anew. The file's folder is watched with inotify rather than
// the file itself: editors and tools often write a new file and rename it over the old one, which a
// watch on the old file would not see.
#pragma once

#include <string>

namespace q88skin {

class FileWatch {
 public:
  explicit FileWatch(const std::string& path);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // False when the folder cannot be watched; Error() says why.
  bool Watching() const { return watch_ >= 0; }
  const std::string& Error() const { return error_; }
  // Reads the events that have arrived, without waiting. True when one of them was the file
  // written and closed, or another file moved to its name. A file still being written is not
  // reported until it is closed, so a half-written skin is not read.
  bool Changed();

 private:
  int fd_ = -1;
  int watch_ = -1;
  std::string name_;
  std::string error_;
};

}  // namespace q88skin
