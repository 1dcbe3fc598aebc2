/*
 * Builds the preview window and swaps the skin theme in and out. The constructor registers the
 * skin-file theme, the skinned controls and the form skinner, then fills the caller's form from
 * kPreviewForm and puts text into its memo. Reload reads FILE into a new TTeSkinFile and makes it
 * the current theme only on success. Watch creates the FileWatch, and CheckFile calls Reload
 * whenever the watch reports a write, turning the result into a Poll value.
 */
#include "tools/skin/skin_preview.h"

#include <new>
#include <span>
#include <utility>

#include "framework/classes/stream.h"
#include "framework/controls/form.h"
#include "framework/controls/memo.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_form_registration.h"
#include "skin/skins/theme_se3.h"
#include "skin/theme/te_theme_manager.h"
#include "tools/skin/skin_file.h"

namespace q88skin {

namespace {

// Every skinned control there is, laid out so that each shows whole. The skinner offers its
// default caption buttons, so each of them can be tried.
constexpr const char* kPreviewForm = R"(object SkinPreview: TForm
  Left = 120
  Top = 90
  ClientWidth = 420
  ClientHeight = 300
  Color = clBtnFace
  object Button: TTeButton
    Left = 12
    Top = 12
    Width = 130
    Height = 34
    Caption = 'Button'
    TabOrder = 0
  end
  object DisabledButton: TTeButton
    Left = 154
    Top = 12
    Width = 130
    Height = 34
    Caption = 'Disabled'
    Enabled = False
    TabOrder = 1
  end
  object Memo: TTeMemo
    Left = 12
    Top = 58
    Width = 396
    Height = 190
    ScrollBars = ssBoth
    WordWrap = False
    TabOrder = 2
  end
  object ScrollBar: TTeScrollBar
    Left = 12
    Top = 260
    Width = 396
    Height = 16
    Max = 100
    PageSize = 20
  end
  object Skin: TTeForm
  end
end
)";

// Forty CRLF-ended lines, every fifth one long enough for the horizontal scroll bar, then a last
// line with no line break.
std::string MemoText() {
  std::string text;
  for (int i = 1; i <= 40; ++i) {
    text += "Line " + std::to_string(i) + (i % 5 == 0 ? " of the memo, long enough to need the horizontal scroll bar as well as the vertical one" : "") +
            "\r\n";
  }
  return text + "\xE8\xA8\x8A\xE6\x81\xAF \xE4\xB8\xAD\xE6\x96\x87";  // a line of Traditional Chinese
}

}  // namespace

SkinPreview::SkinPreview(fw::TForm& form, std::string file) : form_(form), file_(std::move(file)) {
  te::RegisterSkinFileTheme();
  te::InitSkinControls();
  te::RegisterFormSkinner();
  // The registrations run before the form is read, because kPreviewForm's objects use the TTe
  // control classes.
  fw::ReadComponentFromBytes(form_, fw::ObjectTextToBinary(kPreviewForm));
  form_.SetCaption("Skin preview - " + file_);
  // If no component named Memo is a TMemo, no text is set.
  if (auto* memo = fw::As<fw::TMemo>(form_.FindComponent("Memo"))) memo->SetText(MemoText());
}

SkinPreview::~SkinPreview() = default;

std::optional<std::string> SkinPreview::Reload() {
  std::unique_ptr<te::TTeSkinFile> theme;
  try {
    const std::string bytes = ReadWholeFile(file_);
    fw::TMemoryStream stream(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    theme = std::make_unique<te::TTeSkinFile>();
    // A stream that reads but holds no skin objects is a failure too; on each failure path the new
    // theme is discarded and the current one stays.
    if (!theme->LoadFromStream(stream)) return "the skin holds no skin objects";
  } catch (const std::bad_alloc&) {
    return "out of memory";
  } catch (const std::exception& e) {
    return std::string("cannot read the skin: ") + e.what();
  }
  // The window and its controls have no theme link: they all draw with the current theme.
  te::ChangeTheme(std::move(theme));
  // Counts successful reloads only.
  ++reloads_;
  return std::nullopt;
}

bool SkinPreview::Watch(std::string& error) {
  // A watch that cannot start is dropped, so CheckFile then always answers kUnchanged.
  watch_ = std::make_unique<FileWatch>(file_);
  if (watch_->Watching()) return true;
  error = watch_->Error();
  watch_.reset();
  return false;
}

SkinPreview::Poll SkinPreview::CheckFile(std::string& error) {
  // With no watch, or no write since the last look, nothing is read.
  if (watch_ == nullptr || !watch_->Changed()) return Poll::kUnchanged;
  if (std::optional<std::string> failed = Reload()) {
    error = std::move(*failed);
    return Poll::kFailed;
  }
  return Poll::kReloaded;
}

}  // namespace q88skin
