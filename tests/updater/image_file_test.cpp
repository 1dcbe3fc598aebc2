// Loading the image file into the run's buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "updater/image_file.h"

namespace q88 {
namespace {

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the template must be a writable array.
    char name[] = "/tmp/q88-image-file-XXXXXX";
    dir_ = mkdtemp(name);
    path_ = dir_ + "/image.bin";
  }
  // Removes the folder together with any image written into it.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::vector<std::uint8_t>& bytes) {
    // Opening without append truncates, so each Write replaces the previous file contents
    // completely.
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::string dir_, path_;
};

TEST_F(ImageFileTest, LoadsTheWholeFileAndLeavesTheRestOfTheBuffer) {
  // The 0xEE filler shows which bytes the load leaves untouched, and size starts at 99 so the test
  // can see it being overwritten.
  std::vector<std::uint8_t> buffer(16, 0xEE);
  Write({1, 2, 3, 4, 5});
  std::uint32_t size = 99;
  EXPECT_EQ(Initial_Array(buffer, path_, size), ImageLoad::kLoaded);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + 6), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 0xEE}));

  // An empty file still counts as loaded and reports a size of zero.
  Write({});
  EXPECT_EQ(Initial_Array(buffer, path_, size), ImageLoad::kLoaded);
  EXPECT_EQ(size, 0u);
}

TEST_F(ImageFileTest, RefusesWhatCannotBeLoadedWhole) {
  std::vector<std::uint8_t> buffer(16, 0xEE);
  const std::vector<std::uint8_t> untouched = buffer;
  std::uint32_t size = 99;

  // A failed open still resets the reported size to zero.
  EXPECT_EQ(Initial_Array(buffer, dir_ + "/missing.bin", size), ImageLoad::kOpenFailed);
  EXPECT_EQ(size, 0u);

  // One byte more than the buffer holds: refused before anything is read.
  Write(std::vector<std::uint8_t>(17, 1));
  // The 16-byte buffer is compared with the file length before anything is read, so the buffer
  // stays as it was.
  EXPECT_EQ(Initial_Array(buffer, path_, size), ImageLoad::kTooLarge);
  EXPECT_EQ(buffer, untouched);

  // The file shrank after its length was taken.
  Write({7, 7, 7});
  // Asking for 8 bytes from a 3-byte file reports a short read. Asking for 17 bytes is refused as
  // too large before the file is looked at.
  EXPECT_EQ(Read_File_to_Data(path_, buffer, 8), ImageLoad::kShortRead);
  EXPECT_EQ(Read_File_to_Data(path_, buffer, 17), ImageLoad::kTooLarge);
  EXPECT_EQ(Read_File_to_Data(dir_, buffer, 3), ImageLoad::kShortRead);  // a folder opens but reads nothing
}

TEST(ImageLoadMessage, TellsTheFileName) {
  EXPECT_EQ(Image_Load_Message(ImageLoad::kOpenFailed, "a.bin"), "Open file:a.bin error!");
  EXPECT_EQ(Image_Load_Message(ImageLoad::kShortRead, "a.bin"), "Read file:a.bin error!");
  // Success has no message, so callers can treat an empty string as nothing to report.
  EXPECT_EQ(Image_Load_Message(ImageLoad::kLoaded, "a.bin"), "");
}

}  // namespace
}  // namespace q88
