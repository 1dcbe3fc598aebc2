/*
 * Gives the updater window tests seeded image data, a temporary work folder, a headless display,
 * injected clicks and a timer-driven watcher that records and dismisses message boxes. SetUp makes
 * the folder and makes it current, Launch installs the display, application, window and watcher,
 * and TearDown undoes these in reverse. The timer callbacks carry no context, so g_test and
 * g_click_later hand them the fixture and the pending click. RunInChild forks, lets the phones
 * serve only after the fork, and reads the child's boxes back from the log file the watcher
 * appends to.
 */
#include "tests/updater/updater_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "platform/display/display.h"
#include "platform/win/controls/control_styles.h"
#include "platform/win/controls/message_box.h"
#include "platform/win/win.h"
#include "tests/platform/win/window_sweep.h"
#include "tools/mkimage/image_maker.h"
#include "updater/image_sums.h"

namespace q88::testing {

namespace {

UpdaterTest* g_test = nullptr;
fw::TControl* g_click_later = nullptr;

std::string BoxLogPath(const std::string& work) { return work + "/boxes.log"; }

// Returns the active window only when its class is "#32770", the standard dialog class; any other
// window, or a failed class lookup, gives nullptr.
plat::HWND ActiveBox() {
  plat::HWND box = plat::GetActiveWindow();
  char cls[16] = {};
  if (box == nullptr || plat::GetClassName(box, cls, sizeof cls) == 0) return nullptr;
  return std::strcmp(cls, "#32770") == 0 ? box : nullptr;
}

}  // namespace

// Cached per (size, seed) in a map, whose nodes stay put, so returned references stay valid. An
// empty entry means not made yet; if planning fails the entry stays empty, an empty image is
// returned and the next call tries again.
const std::vector<std::uint8_t>& PassingImage(std::uint32_t size, std::uint64_t seed) {
  static std::map<std::pair<std::uint32_t, std::uint64_t>, std::vector<std::uint8_t>> made;
  auto& image = made[{size, seed}];
  if (image.empty()) {
    const auto plan = PlanImage(size, seed);
    EXPECT_TRUE(plan.has_value());
    if (plan) image = FillImage(size, *plan, seed);
  }
  return image;
}

// The same seed always gives the same bytes; each byte is the low 8 bits of one draw.
std::vector<std::uint8_t> RandomBytes(std::size_t size, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Splits on CR LF and drops nothing but a trailing one: "a\r\nb" and "a\r\nb\r\n" both give {"a",
// "b"}, "a\r\n\r\n" gives {"a", ""} and "" gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

void UpdaterTest::SetUp() {
  char name[] = "/tmp/q88-updater-test-XXXXXX";
  work_ = mkdtemp(name);
  previous_dir_ = std::filesystem::current_path().string();
  // From here on, relative paths resolve inside the work folder.
  std::filesystem::current_path(work_);
  g_test = this;
}

void UpdaterTest::TearDown() {
  // The port is closed while the window still exists; resetting the application comes after.
  if (form_ != nullptr) form_->Comport().Close_Port();
  app_.reset();
  testing_support::DestroyEveryWindowAndDrainMessages();
  // Cleared before the folder goes, so a late timer callback returns at once.
  g_test = nullptr;
  std::filesystem::current_path(previous_dir_);
  std::filesystem::remove_all(work_);
}

void UpdaterTest::WriteImage(const std::vector<std::uint8_t>& bytes) { WriteFile(ImagePath(), bytes); }

std::string UpdaterTest::ImagePath() const { return work_ + "/" + kImageFileName; }

TForm1* UpdaterTest::Launch() {
  auto backend = std::make_unique<plat::display::HeadlessBackend>();
  // Kept as a raw pointer for injecting input; the display layer owns the backend after the next
  // line.
  display_ = backend.get();
  plat::display::InstallBackend(std::move(backend));
  app_ = std::make_unique<fw::TApplication>();
  app_->Initialize();
  // Notes every message box with what the window shows behind it, then presses its OK button.
  plat::SetTimer(app_->Handle(), 1, 10, [](plat::HWND, plat::UINT, plat::UINT_PTR, plat::DWORD) {
    UpdaterTest* test = g_test;
    if (test == nullptr) return;
    // Sampled every tick, so highest_bar_position_ holds the furthest the bar got, not where it
    // ended.
    if (test->form_ != nullptr && test->form_->ProgressBar1() != nullptr) {
      test->highest_bar_position_ = std::max(test->highest_bar_position_, test->form_->ProgressBar1()->Position());
    }
    plat::HWND box = ActiveBox();
    if (box == nullptr) return;
    char text[512] = {};
    plat::GetWindowText(plat::GetDlgItem(box, plat::kMessageBoxTextId), text, sizeof text);
    SeenBox seen{text, {}, false};
    if (test->form_ != nullptr && test->form_->mReceive() != nullptr) {
      seen.memo = test->form_->mReceive()->Text();
      seen.start_enabled = test->form_->Button_Download()->Enabled();
    }
    test->boxes_.push_back(seen);
    // Records end with 0x1E and hold text and message area apart with 0x1F, so a forked child's
    // boxes can be read back whole.
    std::ofstream(BoxLogPath(test->work_), std::ios::app) << seen.text << '\x1f' << seen.memo << '\x1e';
    // Pressing OK after recording means the memo and button state are those shown while the box
    // was up.
    plat::SendMessage(plat::GetDlgItem(box, plat::IDOK), plat::BM_CLICK, 0, 0);
  });
  form_ = app_->CreateForm<TForm1>();
  form_->Show();
  Pump();
  return form_;
}

void UpdaterTest::Pump() { app_->ProcessMessages(); }

void UpdaterTest::Click(fw::TControl* control) {
  // Aims at the control's centre: a 75 x 25 button is hit at client point (37, 12).
  const fw::TPoint p = control->ClientToScreen(fw::Point(control->Width() / 2, control->Height() / 2));
  const plat::POINT screen{p.x, p.y};
  display_->InjectMouseMove(screen);
  display_->InjectMouseButton(screen, plat::display::MouseButton::kLeft, true);
  // Pumped between press and release so the press is handled before the release arrives.
  Pump();
  display_->InjectMouseButton(screen, plat::display::MouseButton::kLeft, false);
  Pump();
}

void UpdaterTest::ClickLater(fw::TControl* control, unsigned delay_ms) {
  g_click_later = control;
  // Timer id 2 stays clear of the watcher's id 1; the callback kills its own timer, so the click
  // happens once.
  plat::SetTimer(app_->Handle(), 2, delay_ms, [](plat::HWND hwnd, plat::UINT, plat::UINT_PTR id, plat::DWORD) {
    plat::KillTimer(hwnd, id);
    if (g_test != nullptr && g_click_later != nullptr) g_test->Click(g_click_later);
  });
}

int UpdaterTest::RunInChild(const std::function<void()>& body, std::initializer_list<SimulatedPhone*> phones) {
  const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                     std::filesystem::directory_iterator());
  if (threads != 1) {
    ADD_FAILURE() << "forking with " << threads << " threads running";
    return -1;
  }
  // Flushed first so buffered output is not written twice, once by each process.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    body();
    // _exit skips static destructors and the test framework's own exit handling in the child.
    _exit(99);
  }
  // Started only in the parent, after the fork, so their threads never exist in the child.
  for (SimulatedPhone* phone : phones) phone->Start();
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  boxes_.clear();
  std::ifstream log(BoxLogPath(work_));
  for (std::string record; std::getline(log, record, '\x1e');) {
    const std::size_t split = record.find('\x1f');
    // start_enabled is not logged, so boxes read back always hold false; a record without 0x1F
    // gets an empty memo.
    boxes_.push_back(SeenBox{record.substr(0, split), split == std::string::npos ? "" : record.substr(split + 1), false});
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace q88::testing
