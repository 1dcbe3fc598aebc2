// Small component classes that use every kind of published property, for the framework tests and
// the component stream fuzzers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/classes/charsets.h"
#include "framework/classes/collection.h"
#include "framework/classes/colors.h"
#include "framework/classes/component.h"
#include "framework/classes/set.h"
#include "framework/classes/strings.h"

namespace fwtest {

// TTestAlign backs both an enumeration property and a set property; TTestFontStyle backs only a
// set.
Q88_ENUM(TTestAlign, taNone, taTop, taBottom, taClient)
Q88_ENUM(TTestFontStyle, tfsBold, tfsItalic, tfsUnderline, tfsStrikeOut)

class TTestFont : public fw::TPersistent {
  Q88_CLASS(TTestFont, fw::TPersistent)
 public:
  fw::TColor Color() const { return color_; }
  void SetColor(fw::TColor v) { color_ = v; }
  int Height() const { return height_; }
  void SetHeight(int v) { height_ = v; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& v) { name_ = v; }
  fw::TSet<TTestFontStyle> Style() const { return style_; }
  void SetStyle(fw::TSet<TTestFontStyle> v) { style_ = v; }
  fw::TFontCharset Charset() const { return charset_; }
  void SetCharset(fw::TFontCharset v) { charset_ = v; }

  void Assign(const fw::TPersistent* source) override;

 private:
  // These starting values equal the Default values registered in StaticClass; keep the two in
  // step.
  fw::TColor color_ = fw::clWindowText;
  // Height is registered without a Default.
  int height_ = -11;
  std::string name_ = "Tahoma";
  fw::TSet<TTestFontStyle> style_;
  fw::TFontCharset charset_ = fw::charset::DEFAULT_CHARSET;
};

// Declared ahead so TTestItem can hold a TTestWidget pointer.
class TTestWidget;

class TTestItem : public fw::TCollectionItem {
  Q88_CLASS(TTestItem, fw::TCollectionItem)
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { caption_ = v; }
  int Value() const { return value_; }
  void SetValue(int v) { value_ = v; }
  TTestWidget* Target() const { return target_; }
  void SetTarget(TTestWidget* v) { target_ = v; }
  void Assign(const fw::TPersistent* source) override;

 private:
  std::string caption_;
  int value_ = 0;
  // Not owned and not tracked by free notification; only SetTarget and Assign change it.
  TTestWidget* target_ = nullptr;
};

// Every property kind, a binary property ("Blob"), nesting through a parent, and a log of Loaded.
class TTestWidget : public fw::TComponent {
  Q88_CLASS(TTestWidget, fw::TComponent)
 public:
  TTestWidget();
  ~TTestWidget() override;

  int Left() const { return left_; }
  void SetLeft(int v) { left_ = v; }
  int Width() const { return width_; }
  void SetWidth(int v) { width_ = v; }
  std::int64_t Big() const { return big_; }
  void SetBig(std::int64_t v) { big_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  TTestAlign Align() const { return align_; }
  void SetAlign(TTestAlign v) { align_ = v; }
  fw::TSet<TTestAlign> Anchors() const { return anchors_; }
  void SetAnchors(fw::TSet<TTestAlign> v) { anchors_ = v; }
  double Ratio() const { return ratio_; }
  void SetRatio(double v) { ratio_ = v; }
  float Scale() const { return scale_; }
  void SetScale(float v) { scale_ = v; }
  double Price() const { return price_; }
  void SetPrice(double v) { price_ = v; }
  double When() const { return when_; }
  void SetWhen(double v) { when_ = v; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { caption_ = v; }
  const std::u16string& Hint() const { return hint_; }
  void SetHint(const std::u16string& v) { hint_ = v; }
  fw::TColor Color() const { return color_; }
  void SetColor(fw::TColor v) { color_ = v; }
  TTestFont* Font() const { return font_.get(); }
  // Copies v's values into the owned font through Assign; the font_ pointer itself stays the same.
  void SetFont(TTestFont* v) { font_->Assign(v); }
  fw::TStringList* Lines() const { return lines_.get(); }
  fw::TCollection* Items() const { return items_.get(); }
  TTestWidget* Buddy() const { return buddy_; }
  void SetBuddy(TTestWidget* v);
  TTestWidget* ParentWidget() const { return parent_; }

  // Carried through the Blob binary property defined in DefineProperties, not through the property
  // table.
  std::vector<std::uint8_t> blob;
  // Registered as the OnClick event, which a stream can bind to a form method published by name.
  fw::TNotifyEvent OnClick;

  void Loaded() override;
  void Notification(fw::TComponent* component, fw::TOperation operation) override;
  void DefineProperties(fw::TFiler& filer) override;
  bool HasParent() const override { return parent_ != nullptr; }
  fw::TComponent* GetParentComponent() const override { return parent_; }
  // Throws EComponentError if parent is this widget or has it among its parents.
  void SetParentComponent(fw::TComponent* parent) override;
  // Reports the owned widgets of root whose parent is this one, after the base's children.
  void GetChildren(const TGetChildProc& proc, fw::TComponent* root) override;

 private:
  int left_ = 0;
  // Must stay 100 to match the registered Width default.
  int width_ = 100;
  std::int64_t big_ = 0;
  bool visible_ = true;
  TTestAlign align_ = taNone;
  fw::TSet<TTestAlign> anchors_;
  double ratio_ = 0;
  float scale_ = 1;
  double price_ = 0;
  double when_ = 0;
  std::string caption_;
  std::u16string hint_;
  fw::TColor color_ = fw::clBtnFace;
  // Created in the constructor and never replaced, so Font, Lines and Items return a live object
  // for the widget's whole life.
  std::unique_ptr<TTestFont> font_;
  std::unique_ptr<fw::TStringList> lines_;
  std::unique_ptr<fw::TCollection> items_;
  // Not owned; Notification sets each to null when the widget it points at is removed.
  TTestWidget* buddy_ = nullptr;
  TTestWidget* parent_ = nullptr;
};

// A root with published methods for events to bind to.
class TTestForm : public fw::TComponent {
  Q88_CLASS(TTestForm, fw::TComponent)
 public:
  void ButtonClick(fw::TObject* sender);
  void CountChanged(int count);
  void Loaded() override;

  // Updated by ButtonClick: the number of calls and the sender of the last one.
  int clicks = 0;
  fw::TObject* last_sender = nullptr;
};

// Names of components whose Loaded ran ("Name:Buddy" when a buddy is set), in call order.
std::vector<std::string>& LoadedLog();

// Registers TTestWidget and TTestForm; the tests call it before reading a stream that names them.
void RegisterTestClasses();

}  // namespace fwtest
