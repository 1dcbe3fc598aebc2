/*
 * TLabel draws its text on the parent's canvas and, with AutoSize, sizes itself to that text.
 * Setters store the new value and then either repaint or re-measure through AdjustBounds.
 * TextFlags turns the settings into one set of DrawText flags, which measuring and painting share
 * so that both agree on wrapping, prefixes and alignment. Measuring is skipped while the
 * description loads and is done once in Loaded; later text and font changes arrive as
 * CM_TEXTCHANGED / CM_FONTCHANGED and re-measure too.
 */
#include "framework/controls/label.h"

#include "framework/classes/prop_list.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace fw {

const TClassInfo& TLabel::StaticClass() {
  // These defaults equal the initial values of the fields in label.h, so a new label already holds
  // them.
  static const auto info = MakeClassInfo<TLabel>("TLabel", [](auto& p) {
    p.Enumeration("Alignment", &TLabel::Alignment, &TLabel::SetAlignment).Default(taLeftJustify);
    p.Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true);
    p.Enumeration("Layout", &TLabel::Layout, &TLabel::SetLayout).Default(tlTop);
    p.Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap).Default(false);
    p.Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
    p.Boolean("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar).Default(true);
  });
  return *info;
}

TLabel::TLabel() {
  // csOpaque is set here because transparent_ starts false; SetTransparent keeps the two in step.
  control_style_ = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csReplicatable, csDoubleClicks};
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TLabel::SetAutoSize(bool value) {
  if (value == auto_size_) return;
  auto_size_ = value;
  AdjustBounds();
}

void TLabel::SetLayout(TTextLayout value) {
  if (value == layout_) return;
  layout_ = value;
  Invalidate();
}

void TLabel::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  // csOpaque follows !transparent_, so the style agrees with whether Paint fills the background.
  if (value) {
    control_style_.Exclude(csOpaque);
  } else {
    control_style_.Include(csOpaque);
  }
  Invalidate();
}

void TLabel::SetShowAccelChar(bool value) {
  if (value == show_accel_char_) return;
  show_accel_char_ = value;
  AdjustBounds();
  Invalidate();
}

plat::UINT TLabel::TextFlags() const {
  plat::UINT flags = plat::DT_EXPANDTABS;
  if (word_wrap_) flags |= plat::DT_WORDBREAK;
  if (!show_accel_char_) flags |= plat::DT_NOPREFIX;
  switch (alignment_) {
    case taRightJustify: flags |= plat::DT_RIGHT; break;
    case taCenter: flags |= plat::DT_CENTER; break;
    // DT_LEFT covers taLeftJustify and any other value.
    default: flags |= plat::DT_LEFT; break;
  }
  return flags;
}

void TLabel::AdjustBounds() {
  // While the description is read, settings arrive one by one; Loaded measures once they are all
  // in.
  if (!auto_size_ || ComponentState().Contains(csLoading)) return;
  plat::HDC dc = plat::CreateCompatibleDC(nullptr);
  if (dc == nullptr) return;
  plat::HGDIOBJ old = plat::SelectObject(dc, Font()->Handle());
  // Without wrapping, a very wide rectangle keeps the text on one line. With wrapping, the current
  // width fixes where lines break, and DT_CALCRECT sets r.right and r.bottom to the extent the
  // text needs.
  plat::RECT r{0, 0, word_wrap_ ? Width() : 0x7FFF, 0};
  // An empty caption is measured as one space, so the label keeps the height of a line instead of
  // shrinking to zero.
  const std::string text = Text().empty() ? std::string(" ") : Text();
  plat::DrawText(dc, text.c_str(), -1, &r, TextFlags() | plat::DT_CALCRECT);
  plat::SelectObject(dc, old);
  plat::DeleteDC(dc);
  int left = Left();
  // A right-justified single line keeps its right edge. With Left 10, Width 65 and text measured
  // at 40, left becomes 35, and the right edge stays at 75.
  if (!word_wrap_ && alignment_ == taRightJustify) left += Width() - r.right;
  SetBounds(left, Top(), r.right, r.bottom);
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TLabel::Dispatch(TMessage& m) {
  if (m.Msg == CM_TEXTCHANGED || m.Msg == CM_FONTCHANGED) {
    AdjustBounds();
    Invalidate();
    return;
  }
  TGraphicControl::Dispatch(m);
}

void TLabel::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  if (!transparent_) {
    canvas.Brush()->SetColor(Color());
    canvas.Brush()->SetStyle(bsSolid);
    canvas.FillRect(client);
  }
  canvas.Brush()->SetStyle(bsClear);
  plat::RECT r = client;
  const std::string text = Text();
  plat::HDC dc = canvas.Handle();
  plat::SelectObject(dc, Font()->Handle());
  plat::SetBkMode(dc, plat::TRANSPARENT);
  // The text height is measured first; room is the space left below it. With a client 17 high and
  // text 13 high, room is 4: tlCenter moves the text down 2, tlBottom down 4. Text taller than the
  // client gives a negative room and moves up.
  if (layout_ != tlTop) {
    plat::RECT calc = client;
    plat::DrawText(dc, text.c_str(), -1, &calc, TextFlags() | plat::DT_CALCRECT);
    const int h = calc.bottom - calc.top;
    const int room = client.bottom - client.top - h;
    r.top += layout_ == tlCenter ? room / 2 : room;
  }
  // A disabled label draws its text in clGrayText.
  plat::SetTextColor(dc, ColorToRGB(Enabled() ? Font()->Color() : clGrayText));
  plat::DrawText(dc, text.c_str(), -1, &r, TextFlags());
  canvas.Refresh();
}

}  // namespace fw
