/*
 * Implements the form-skinner fixture. A test theme has fixed frame margins and clipped top
 * corners. SetUp installs a headless display with virtual time and starts the application and the
 * skin controls. LoadForm builds a form from object text. The input helpers turn window
 * coordinates into screen points, inject mouse events through the display, then pump messages.
 * RunSoon queues actions that one-shot timers on the application window run later.
 */
#include "tests/skin/controls/form_skin_fixture.h"

#include <vector>

#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_form_registration.h"
#include "skin/controls/te_hook_list.h"
#include "skin/theme/te_theme_manager.h"
#include "tests/platform/win/window_sweep.h"

namespace formtest {

plat::RECT TallCaptionTheme::WindowGetClientRect(te::TteWindowSubclass, const plat::RECT& rect, const std::string&) {
  // For example, a 308x234 frame at the origin gets the client {4, 30, 304, 230}: 300x200, the
  // fixture's client size.
  return plat::RECT{rect.left + kBorder, rect.top + kClientTop, rect.right - kBorder, rect.bottom - kBorder};
}

plat::HRGN TallCaptionTheme::WindowGetRegion(te::TteWindowSubclass, const plat::RECT& rect, const std::string&) {
  // The window minus its top 3 rows is joined with a top band inset 3 pixels at each end, leaving
  // a 3x3 notch at both top corners. So (0, 0) lies outside the shape and (3, 0) inside. Only the
  // helper region is deleted; the returned region goes to the caller.
  plat::HRGN region = plat::CreateRectRgn(rect.left, rect.top + 3, rect.right, rect.bottom);
  plat::HRGN top = plat::CreateRectRgn(rect.left + 3, rect.top, rect.right - 3, rect.top + 3);
  plat::CombineRgn(region, region, top, plat::RGN_OR);
  plat::DeleteObject(top);
  return region;
}

void FormSkinTest::SetUp() {
  plat::display::HeadlessBackend::Options options;
  options.virtual_time = true;
  auto backend = std::make_unique<plat::display::HeadlessBackend>(options);
  // The raw pointer is taken before ownership moves into InstallBackend, which then keeps the
  // backend alive.
  display_ = backend.get();
  plat::display::InstallBackend(std::move(backend));
  app_ = std::make_unique<fw::TApplication>();
  app_->Initialize();
  te::InitSkinControls();
  te::RegisterFormSkinner();
}

void FormSkinTest::TearDown() {
  // The theme is dropped before the application and its forms are destroyed. Any windows left over
  // are destroyed and their messages drained, so the next test starts with an empty display.
  te::ThemeManager()->ChangeTheme(std::unique_ptr<te::TteTheme>());
  app_.reset();
  te::FreeHookList();
  testing_support::DestroyEveryWindowAndDrainMessages();
}

void FormSkinTest::UseTallCaptionTheme() { te::ThemeManager()->ChangeTheme(std::make_unique<TallCaptionTheme>()); }

void FormSkinTest::LoadForm(const std::string& skinner_class, const std::string& skinner_properties,
                            const std::string& form_name) {
  const std::string text = "object " + form_name + ": TForm\n"
                           "  Left = 100\n  Top = 80\n  ClientWidth = 300\n  ClientHeight = 200\n"
                           "  Caption = 'Skinned'\n  Color = clBtnFace\n"
                           "  object Skin: " + skinner_class + "\n" + skinner_properties + "  end\nend\n";
  form_ = app_->CreateOwned<fw::TForm>();
  fw::ReadComponentFromBytes(*form_, fw::ObjectTextToBinary(text));
  // If the component is missing or not a TTeDefaultForm, ASSERT_NE returns from LoadForm alone,
  // and the form is not shown.
  skin_ = fw::As<te::TTeDefaultForm>(form_->FindComponent("Skin"));
  ASSERT_NE(skin_, nullptr);
  form_->Show();
  Pump();
}

void FormSkinTest::Pump() { app_->ProcessMessages(); }

void FormSkinTest::Advance(plat::DWORD ms) {
  // Time moves in 10 ms steps with a pump after each, so timers fire in order. A value that is not
  // a multiple of 10 rounds up: Advance(15) runs two steps, 20 ms.
  for (plat::DWORD done = 0; done < ms; done += 10) {
    display_->AdvanceTime(10);
    Pump();
  }
}

plat::POINT FormSkinTest::Screen(int x, int y) const {
  plat::RECT r{};
  // Uses the window rectangle, not the client, so (0, 0) is the frame's top-left corner.
  plat::GetWindowRect(form_->WindowHandle(), &r);
  return plat::POINT{r.left + x, r.top + y};
}

plat::LRESULT FormSkinTest::HitTest(int x, int y) {
  const plat::POINT p = Screen(x, y);
  return plat::SendMessage(Hwnd(), plat::WM_NCHITTEST, 0, plat::MAKELPARAM(p.x, p.y));
}

void FormSkinTest::Move(int x, int y) {
  display_->InjectMouseMove(Screen(x, y));
  Pump();
}

void FormSkinTest::Press(int x, int y) {
  const plat::POINT p = Screen(x, y);
  display_->InjectMouseMove(p);
  display_->InjectMouseButton(p, plat::display::MouseButton::kLeft, true);
  Pump();
}

void FormSkinTest::Release(int x, int y) {
  const plat::POINT p = Screen(x, y);
  display_->InjectMouseMove(p);
  display_->InjectMouseButton(p, plat::display::MouseButton::kLeft, false);
  Pump();
}

void FormSkinTest::DoubleClick(int x, int y) {
  // All four button events are injected before a single Pump, with no virtual time passing, so
  // they fall inside one double-click interval.
  const plat::POINT p = Screen(x, y);
  display_->InjectMouseMove(p);
  display_->InjectMouseButton(p, plat::display::MouseButton::kLeft, true);
  display_->InjectMouseButton(p, plat::display::MouseButton::kLeft, false);
  display_->InjectMouseButton(p, plat::display::MouseButton::kLeft, true);
  display_->InjectMouseButton(p, plat::display::MouseButton::kLeft, false);
  Pump();
}

void FormSkinTest::Drag(int x0, int y0, int x1, int y1, int steps) {
  // The screen points are fixed at the press: the window moves under the mouse meanwhile.
  const plat::POINT from = Screen(x0, y0);
  const plat::POINT to{from.x + (x1 - x0), from.y + (y1 - y0)};
  display_->InjectMouseMove(from);
  display_->InjectMouseButton(from, plat::display::MouseButton::kLeft, true);
  Pump();
  for (int step = 1; step <= steps; ++step) {
    display_->InjectMouseMove(
        plat::POINT{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    Pump();
  }
  display_->InjectMouseButton(to, plat::display::MouseButton::kLeft, false);
  Pump();
}

namespace {
std::vector<std::function<void()>>& PendingActions() {
  // A function-local static, so RunSoon and the timer callback share one list, which lasts across
  // tests.
  static std::vector<std::function<void()>> actions;
  return actions;
}
}  // namespace

void RunSoon(std::function<void()> action, plat::UINT delay_ms) {
  PendingActions().push_back(std::move(action));
  // The id is taken after push_back, so the action at index 0 gets id 2001. The callback subtracts
  // 2001 to find its slot. Slots are emptied, never erased, so each id keeps its index.
  const auto id = static_cast<plat::UINT_PTR>(PendingActions().size() + 2000);
  plat::SetTimer(fw::Application()->Handle(), id, delay_ms,
                 [](plat::HWND hwnd, plat::UINT, plat::UINT_PTR timer, plat::DWORD) {
                   // Killing the timer first makes each timer fire only once.
                   plat::KillTimer(hwnd, timer);
                   auto& actions = PendingActions();
                   const std::size_t index = static_cast<std::size_t>(timer - 2001);
                   if (index < actions.size() && actions[index]) {
                     // The action is moved out and its slot emptied before it runs. If the action
                     // itself calls RunSoon, push_back may move the vector, but the action runs
                     // from its own copy. An empty slot makes a repeated firing do nothing.
                     auto run = std::move(actions[index]);
                     actions[index] = nullptr;
                     run();
                   }
                 });
}

}  // namespace formtest
