/*
 * Renders the finished skin into three PNG sheets for checking by eye: caption windows, every part
 * of the other elements in five states, and a mock of the updater window. Each drawing step takes
 * a shared skin object from the source and sets its state, text, bounds and layout. It then draws
 * it onto a te::TteBitmap and resets state and text, because the same object is reused for the
 * next picture. Save then writes the bitmap out with every pixel made opaque.
 */
#include "tools/aqua/aqua_preview.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/graphics/canvas.h"
#include "platform/display/headless/png_file.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_skin_object.h"

namespace aqua {

namespace {

// Colours in ARGB with the top byte as alpha, so both fill their sheets fully opaque.
constexpr te::TteColor kDesktop = 0xFF56789A;
constexpr te::TteColor kWindowColor = 0xFFE8E8E8;
// Each part in the control sheet gets a cell at most kCellWidth wide and kMaxHeight tall, with
// kGap pixels between cells and around the sheet.
constexpr int kCellWidth = 150, kGap = 6, kMaxHeight = 40;
const std::u16string kCaption = u"Q88 \u97cc\u9ad4\u66f4\u65b0 Aqua";

// Copies the pixels and sets each alpha byte to 0xFF, so the PNG is opaque whatever alpha the skin
// drawing left behind; a failed write is raised as fw::EWriteError carrying WritePng's message.
void Save(const te::TteBitmap& bitmap, const std::string& path) {
  std::vector<std::uint32_t> pixels(bitmap.Bits(), bitmap.Bits() + std::size_t(bitmap.Width()) * bitmap.Height());
  for (std::uint32_t& p : pixels) p |= 0xFF000000u;
  std::string error;
  if (!plat::display::WritePng(path, bitmap.Width(), bitmap.Height(), pixels, &error)) throw fw::EWriteError(error);
}

// Draws the caption buttons over an already drawn window. Absent or hidden buttons are skipped. A
// system button's state is set only for its own draw and put back to 0 afterwards, so the next
// window starts from the default.
void DrawButtons(se::TSeSkinObject& window, fw::TCanvas& canvas, int button_state) {
  for (se::TSeAction action : {se::sbaClose, se::sbaMaximize, se::sbaRestore, se::sbaMinimize, se::sbaRollUp,
                               se::sbaRollDown, se::sbaTray, se::sbaHelp}) {
    se::TSeSkinObject* button = window.FindObjectByAction(action);
    if (button == nullptr || !button->Visible()) continue;
    if (auto* system = fw::As<se::TSeSystemButton>(button)) system->SetButtonState(button_state);
    button->Draw(canvas, {});
    if (auto* system = fw::As<se::TSeSystemButton>(button)) system->SetButtonState(0);
  }
}

// One window at `rect`: frame and caption, text, caption buttons in `button_state`.
void DrawWindow(se::TSeSkinObject& window, fw::TCanvas& canvas, const se::RECT& rect, bool active, int button_state,
                te::TteWindowButtons buttons) {
  // Bounds must be set and AligningAll run before the title is looked up and drawn, so the
  // children are laid out for this rect and not the previous window's.
  window.SetState(se::ssNormal);
  window.SetSysButtons(buttons);
  window.SetActive(active);
  window.SetBoundsRect(rect);
  window.AligningAll();
  se::TSeSkinObject* title = window.FindObjectByKind(se::skTitle);
  if (title != nullptr) {
    title->SetText(kCaption);
    if (!active) title->Font()->SetColor(0x005C524A);
  }
  window.Draw(canvas, {});
  DrawButtons(window, canvas, button_state);
  // The caption text is cleared again so the shared Form object does not carry it into later
  // drawing.
  if (title != nullptr) {
    title->SetText(u"");
    if (!active) title->Font()->SetColor(0x00FFFFFF);
  }
}

// Lays out a 1140 x 560 sheet. The top row has an active and an inactive 354-pixel form, then a
// column of three shorter forms: button states 1 and 2, and a second button set. The row below
// holds tool windows in the same four variants. A missing element is skipped, but the sheet is
// still saved.
void WindowSheet(se::TSeSkinSource& skin, const std::string& path) {
  te::TteBitmap sheet;
  sheet.SetSize(1140, 560);
  sheet.Clear(kDesktop);
  fw::TCanvas& canvas = *sheet.GetCanvas();
  const te::TteWindowButtons buttons{te::kwbClose, te::kwbMin, te::kwbMax, te::kwbSysMenu};
  if (se::TSeSkinObject* form = skin.GetObjectByName("Form")) {
    DrawWindow(*form, canvas, {10, 10, 364, 400}, true, 0, buttons);
    DrawWindow(*form, canvas, {384, 10, 738, 400}, false, 0, buttons);
    DrawWindow(*form, canvas, {758, 10, 1112, 130}, true, 1, buttons);
    DrawWindow(*form, canvas, {758, 140, 1112, 260}, true, 2, buttons);
    const te::TteWindowButtons others{te::kwbClose, te::kwbHelp, te::kwbMaxRestore, te::kwbRoll, te::kwbTray};
    DrawWindow(*form, canvas, {758, 270, 1112, 400}, true, 0, others);
  }
  if (se::TSeSkinObject* tool = skin.GetObjectByName("ToolWindow")) {
    DrawWindow(*tool, canvas, {10, 420, 250, 540}, true, 0, buttons);
    DrawWindow(*tool, canvas, {270, 420, 510, 540}, false, 0, buttons);
    DrawWindow(*tool, canvas, {530, 420, 770, 540}, true, 1, buttons);
    DrawWindow(*tool, canvas, {790, 420, 1030, 540}, true, 2, buttons);
  }
  Save(sheet, path);
}

// Draws `name` (an element or "element\\part") in `state` at `rect`, with `text` on it.
void DrawPart(se::TSeSkinSource& skin, fw::TCanvas& canvas, const std::string& name, se::TSeState state,
              const se::RECT& rect, const std::u16string& text = u"") {
  // An unknown name draws nothing. State and text are reset afterwards because the object belongs
  // to the skin and is drawn again elsewhere.
  se::TSeSkinObject* object = skin.GetObjectByName(name);
  if (object == nullptr) return;
  object->SetText(text);
  object->SetState(state);
  object->SetBoundsRect(rect);
  object->AligningAll();
  object->Draw(canvas, {});
  object->SetState(se::ssNormal);
  object->SetText(u"");
}

// The updater's window as the skin draws it: caption, progress bar, message area with its scroll
// bar, and the two push buttons (the second one hot), at its real size.
void UpdaterSheet(se::TSeSkinSource& skin, const std::string& path) {
  te::TteBitmap sheet;
  sheet.SetSize(374, 410);
  sheet.Clear(kDesktop);
  fw::TCanvas& canvas = *sheet.GetCanvas();
  se::TSeSkinObject* form = skin.GetObjectByName("Form");
  // Without a Form element the function returns before Save, so no updater.png is written.
  if (form == nullptr) return;
  DrawWindow(*form, canvas, {10, 10, 364, 400}, true, 0, te::TteWindowButtons{te::kwbClose, te::kwbSysMenu});
  if (se::TSeSkinObject* client = form->FindObjectByKind(se::skClient)) client->Draw(canvas, {});
  DrawPart(skin, canvas, "ProgressBar\\Frame", se::ssNormal, {30, 52, 344, 68});
  // The bar sits 2 pixels inside the progress frame on top, left and bottom, and stops part way (x
  // 210 of 344) so a partly filled bar shows.
  DrawPart(skin, canvas, "ProgressBar\\BarHorz", se::ssNormal, {32, 54, 210, 66});
  DrawPart(skin, canvas, "Edit\\Frame", se::ssNormal, {30, 80, 344, 320});
  DrawPart(skin, canvas, "ScrollBar\\VertFrame", se::ssNormal, {326, 84, 342, 316});
  // The two arrow buttons are 16-pixel squares at the top (84..100) and bottom (300..316) of the
  // 84..316 vertical frame.
  DrawPart(skin, canvas, "ScrollBar\\TopButton", se::ssNormal, {326, 84, 342, 100});
  DrawPart(skin, canvas, "ScrollBar\\BottomButton", se::ssHot, {326, 300, 342, 316});
  DrawPart(skin, canvas, "ScrollBar\\VertSlider", se::ssNormal, {326, 140, 342, 200});
  DrawPart(skin, canvas, "Button\\Face", se::ssFocused, {60, 340, 160, 365});
  DrawPart(skin, canvas, "Button\\text", se::ssFocused, {60, 340, 160, 365}, u"\u958b\u59cb");
  DrawPart(skin, canvas, "Button\\Face", se::ssHot, {214, 340, 314, 365});
  DrawPart(skin, canvas, "Button\\text", se::ssHot, {214, 340, 314, 365}, u"\u96e2\u958b");
  Save(sheet, path);
}

// Every direct part of every element other than the windows, in the states normal, hot, pressed,
// focused and disabled: at its stored size, and parts that stretch also at a larger one.
void ControlSheet(se::TSeSkinSource& skin, const std::string& path) {
  // The five columns of the control sheet, left to right.
  const se::TSeState states[] = {se::ssNormal, se::ssHot, se::ssPressed, se::ssFocused, se::ssDisabled};
  std::vector<se::TSeSkinObject*> parts;
  // Form elements are left out. An element with no children is drawn as a part itself; otherwise
  // only its direct children are drawn.
  for (int i = 0; i < skin.GetCount(); ++i) {
    se::TSeSkinObject* element = skin.GetObject(i);
    if (element->Kind() == se::skForm) continue;
    if (element->GetCount() == 0) parts.push_back(element);
    for (int j = 0; j < element->GetCount(); ++j) parts.push_back(element->GetObject(j));
  }
  // Clamps a part's stored size into the cell. For example, a 200 x 20 part is drawn 150 x 20, and
  // a 4 x 60 part is drawn 8 x 40.
  auto size_of = [](const se::TSeSkinObject* p) {
    return std::pair{std::clamp(p->Width(), 8, kCellWidth), std::clamp(p->Height(), 8, kMaxHeight)};
  };
  int height = kGap;
  // Total height is kGap plus, for each part, its clamped height and one gap; the width fits five
  // cells: 6 + 5 * 156 = 786.
  for (const se::TSeSkinObject* p : parts) height += size_of(p).second + kGap;
  te::TteBitmap sheet;
  sheet.SetSize(kGap + 5 * (kCellWidth + kGap), height);
  sheet.Clear(kWindowColor);
  fw::TCanvas& canvas = *sheet.GetCanvas();
  int y = kGap;
  for (se::TSeSkinObject* part : parts) {
    const auto [w, h] = size_of(part);
    // Only parts named exactly "text" or "caption" get sample text, so their font drawing shows.
    const bool text = part->Name() == "text" || part->Name() == "caption";
    for (int s = 0; s < 5; ++s) {
      const int x = kGap + s * (kCellWidth + kGap);
      part->SetText(text ? u"\u958b\u59cb Start" : u"");
      part->SetState(states[s]);
      part->SetBoundsRect({x, y, x + w, y + h});
      part->AligningAll();
      part->Draw(canvas, {});
      part->SetState(se::ssNormal);
      part->SetText(u"");
    }
    y += h + kGap;
  }
  Save(sheet, path);
}

}  // namespace

void WritePreview(se::TSeSkinSource& skin, const std::string& dir) {
  std::error_code ec;
  // Directory errors are ignored through the error_code overload; if the folder cannot be made,
  // each sheet's write reports the failure.
  std::filesystem::create_directories(dir, ec);
  WindowSheet(skin, (std::filesystem::path(dir) / "windows.png").string());
  ControlSheet(skin, (std::filesystem::path(dir) / "controls.png").string());
  UpdaterSheet(skin, (std::filesystem::path(dir) / "updater.png").string());
}

}  // namespace aqua
