// Test fixture for the updater's main window: a private work folder holding the image file, a
// private device map for simulated phones, a headless display in real time (the serial time-outs
// are real), the window read from its embedded description, mouse clicks injected on its buttons,
// and a watcher that answers every message box with OK after noting what the window showed then.
// Runs that end the process happen in a forked child, whose exit status the test then checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/application.h"
#include "platform/display/headless/headless_backend.h"
#include "tests/serial/phone_fixture.h"
#include "updater/unit1_form.h"

namespace q88::testing {

// What the window showed when a message box came up.
struct SeenBox {
  std::string text;
  std::string memo;
  bool start_enabled = false;
};

// An image of `size` bytes that passes the start-up test (made once per size and seed).
const std::vector<std::uint8_t>& PassingImage(std::uint32_t size = 5'000'000, std::uint64_t seed = 7);
std::vector<std::uint8_t> RandomBytes(std::size_t size, std::uint64_t seed);
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::string> SplitLines(const std::string& memo_text);

class UpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the file under the image's fixed name into the work folder.
  void WriteImage(const std::vector<std::uint8_t>& bytes);
  std::string ImagePath() const;

  // Makes the display, the application and the main window (which checks the image) and shows it.
  TForm1* Launch();
  void Pump();
  void Click(fw::TControl* control);
  // Injects a click on `control` once `delay_ms` have passed, from inside whatever loop runs then.
  void ClickLater(fw::TControl* control, unsigned delay_ms);

  // Runs `body` in a forked child and answers its exit code (-1 when it did not exit normally);
  // a body that returns exits with 99. The boxes the child saw are read back into boxes_. The
  // process must have no other thread when it forks, so the phones the child talks to are made
  // with PhoneStart::kOnRequest and passed here: they start serving after the fork.
  int RunInChild(const std::function<void()>& body, std::initializer_list<SimulatedPhone*> phones = {});

  DeviceMap map_;
  std::string work_;
  std::string previous_dir_;
  plat::display::HeadlessBackend* display_ = nullptr;
  std::unique_ptr<fw::TApplication> app_;
  TForm1* form_ = nullptr;
  std::vector<SeenBox> boxes_;
  int highest_bar_position_ = 0;
};

}  // namespace q88::testing
