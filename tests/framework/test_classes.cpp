/*
 * Builds each test class's property table once, on the first call of StaticClass, with defaults
 * equal to the fields' starting values in the header. It also implements the widget's links to
 * other components. A widget keeps its buddy and its parent as plain pointers and registers for
 * free notification on each, so Notification can null them when that component is removed. Loaded
 * on the widget and on the form appends to the one shared LoadedLog, and GetChildren reports the
 * owned widgets whose parent is the widget asked.
 */
#include "tests/framework/test_classes.h"

#include "framework/classes/class_registry.h"
#include "framework/classes/prop_list.h"
#include "framework/classes/stream.h"
#include "framework/streaming/filer.h"

namespace fwtest {

using namespace fw;

const TClassInfo& TTestFont::StaticClass() {
  // A function-local static, so the table is built once and every later call returns the same
  // object.
  static const auto info = MakeClassInfo<TTestFont>("TTestFont", [](auto& p) {
    p.Charset("Charset", &TTestFont::Charset, &TTestFont::SetCharset).Default(std::int64_t{charset::DEFAULT_CHARSET});
    p.Color("Color", &TTestFont::Color, &TTestFont::SetColor).Default(std::int64_t{clWindowText});
    p.Integer("Height", &TTestFont::Height, &TTestFont::SetHeight);
    p.String("Name", &TTestFont::Name, &TTestFont::SetName).Default("Tahoma");
    p.Set("Style", &TTestFont::Style, &TTestFont::SetStyle).Default(TSet<TTestFontStyle>{});
  });
  return *info;
}

void TTestFont::Assign(const TPersistent* source) {
  // Copies all five fields only when the source is a TTestFont; any other source goes to the base
  // Assign.
  if (const auto* font = As<TTestFont>(source)) {
    color_ = font->color_;
    height_ = font->height_;
    name_ = font->name_;
    style_ = font->style_;
    charset_ = font->charset_;
    return;
  }
  TPersistent::Assign(source);
}

const TClassInfo& TTestItem::StaticClass() {
  static const auto info = MakeClassInfo<TTestItem>("TTestItem", [](auto& p) {
    p.String("Caption", &TTestItem::Caption, &TTestItem::SetCaption);
    p.Integer("Value", &TTestItem::Value, &TTestItem::SetValue).Default(std::int64_t{0});
    p.Component("Target", &TTestItem::Target, &TTestItem::SetTarget);
  });
  return *info;
}

void TTestItem::Assign(const TPersistent* source) {
  if (const auto* item = As<TTestItem>(source)) {
    caption_ = item->caption_;
    value_ = item->value_;
    target_ = item->target_;
    return;
  }
  TCollectionItem::Assign(source);
}

const TClassInfo& TTestWidget::StaticClass() {
  static const auto info = MakeClassInfo<TTestWidget>("TTestWidget", [](auto& p) {
    p.Integer("Left", &TTestWidget::Left, &TTestWidget::SetLeft);
    p.Integer("Width", &TTestWidget::Width, &TTestWidget::SetWidth).Default(std::int64_t{100});
    p.Int64("Big", &TTestWidget::Big, &TTestWidget::SetBig).Default(std::int64_t{0});
    p.Boolean("Visible", &TTestWidget::Visible, &TTestWidget::SetVisible).Default(true);
    p.Enumeration("Align", &TTestWidget::Align, &TTestWidget::SetAlign).Default(taNone);
    p.Set("Anchors", &TTestWidget::Anchors, &TTestWidget::SetAnchors).Default(TSet<TTestAlign>{});
    p.Float("Ratio", &TTestWidget::Ratio, &TTestWidget::SetRatio).Default(0.0);
    // The last argument picks how the float is stored (single, currency or date); Ratio uses the
    // call without it.
    p.Float("Scale", &TTestWidget::Scale, &TTestWidget::SetScale, TFloatType::kSingle).Default(1.0);
    p.Float("Price", &TTestWidget::Price, &TTestWidget::SetPrice, TFloatType::kCurrency).Default(0.0);
    p.Float("When", &TTestWidget::When, &TTestWidget::SetWhen, TFloatType::kDate).Default(0.0);
    p.String("Caption", &TTestWidget::Caption, &TTestWidget::SetCaption);
    p.WideString("Hint", &TTestWidget::Hint, &TTestWidget::SetHint);
    p.Color("Color", &TTestWidget::Color, &TTestWidget::SetColor).Default(std::int64_t{clBtnFace});
    p.Object("Font", &TTestWidget::Font, &TTestWidget::SetFont);
    p.Strings("Lines", &TTestWidget::Lines);
    p.Collection("Items", &TTestWidget::Items);
    p.Component("Buddy", &TTestWidget::Buddy, &TTestWidget::SetBuddy);
    p.Event("OnClick", &TTestWidget::OnClick);
  });
  return *info;
}

// The font, lines and items exist from construction on, so their getters do not return null; the
// collection is given its item class and this widget.
TTestWidget::TTestWidget()
    : font_(std::make_unique<TTestFont>()),
      lines_(std::make_unique<TStringList>()),
      items_(std::make_unique<TCollection>(TTestItem::StaticClass(), this)) {}

TTestWidget::~TTestWidget() = default;

void TTestWidget::SetBuddy(TTestWidget* v) {
  if (buddy_ == v) return;
  // The old buddy stops notifying this widget and the new one starts, so Notification can clear
  // buddy_ when that buddy is removed.
  if (buddy_ != nullptr) buddy_->RemoveFreeNotification(this);
  buddy_ = v;
  if (buddy_ != nullptr) buddy_->FreeNotification(this);
}

void TTestWidget::Loaded() {
  TComponent::Loaded();
  // For example, a widget Beta with buddy Alpha logs "Beta:Alpha", and one without a buddy logs
  // just "Beta".
  LoadedLog().push_back(Name() + (buddy_ != nullptr ? ":" + buddy_->Name() : ""));
}

void TTestWidget::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == buddy_) buddy_ = nullptr;
  if (operation == opRemove && component == parent_) parent_ = nullptr;
}

void TTestWidget::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  // The last argument is true only when blob has bytes; reading takes the rest of the stream into
  // blob.
  filer.DefineBinaryProperty(
      "Blob", [this](TStream& s) { blob = s.ReadToEnd(); },
      [this](TStream& s) { s.WriteBuffer(blob.data(), blob.size()); }, !blob.empty());
}

void TTestWidget::SetParentComponent(TComponent* parent) {
  // Walks up from the new parent, and meeting this widget means a cycle: with A the parent of B,
  // A->SetParentComponent(B) visits B, then A, and throws.
  for (TTestWidget* p = As<TTestWidget>(parent); p != nullptr; p = p->parent_) {
    if (p == this) throw EComponentError("A widget cannot contain itself");
  }
  parent_ = As<TTestWidget>(parent);
  if (parent_ != nullptr) parent_->FreeNotification(this);
}

void TTestWidget::GetChildren(const TGetChildProc& proc, TComponent* root) {
  TComponent::GetChildren(proc, root);
  // After the base's children, scans root's components in order and passes on those whose parent_
  // is this widget.
  for (int i = 0; i < root->ComponentCount(); ++i) {
    auto* widget = As<TTestWidget>(root->Components(i));
    if (widget != nullptr && widget->parent_ == this) proc(widget);
  }
}

const TClassInfo& TTestForm::StaticClass() {
  static const auto info = MakeClassInfo<TTestForm>("TTestForm", [](auto& p) {
    p.Ignored("PixelsPerInch");
    // Publishing the methods by name lets stored event values bind to them.
    p.Method("ButtonClick", &TTestForm::ButtonClick);
    p.Method("CountChanged", &TTestForm::CountChanged);
  });
  return *info;
}

void TTestForm::ButtonClick(TObject* sender) {
  ++clicks;
  last_sender = sender;
}

void TTestForm::CountChanged(int) {}

void TTestForm::Loaded() {
  TComponent::Loaded();
  LoadedLog().push_back(Name());
}

std::vector<std::string>& LoadedLog() {
  // One log for the whole process; nothing here clears it, so entries from earlier loads stay.
  static std::vector<std::string> log;
  return log;
}

void RegisterTestClasses() { RegisterClassesOf<TTestWidget, TTestForm>(); }

}  // namespace fwtest
