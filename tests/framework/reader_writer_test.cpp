/*
 * Tests the component stream: writing a form of test components to binary, reading it back into a
 * fresh form or a newly created root, converting between binary and object text, and the errors
 * the reader raises. Binary turns object text into stream bytes so cases can be written as text.
 * ErrorOf reads bytes into a new TTestForm and returns the framework message. SetUp registers the
 * test classes before each test so the reader can find them by name, and clears the Loaded log
 * that the test classes append to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/classes/stream.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "framework/streaming/reader.h"
#include "framework/streaming/writer.h"
#include "tests/framework/test_classes.h"

namespace {

using namespace fw;
using namespace fwtest;
using Bytes = std::vector<std::uint8_t>;

class ReaderWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClasses();
    LoadedLog().clear();
  }
  static Bytes Binary(std::string_view text) { return ObjectTextToBinary(text); }
  // Returns the message of a framework Exception raised while reading, or "no error" if the read
  // succeeds; other exception types pass through.
  static std::string ErrorOf(const Bytes& bytes) {
    TTestForm form;
    try {
      ReadComponentFromBytes(form, bytes);
    } catch (const Exception& e) {
      return e.what();
    }
    return "no error";
  }
};

// A form whose widgets set every property kind away from its default.
std::unique_ptr<TTestForm> MakeFullForm() {
  // Values are picked to need the larger encodings: a width past 16 bits, a Big past 32 bits, and
  // a 300-character caption past a one-byte length. They also cover a non-ASCII hint and font
  // name, sets, references in both directions and a bound event.
  auto form = std::make_unique<TTestForm>();
  form->SetName("Form1");
  auto* a = form->CreateOwned<TTestWidget>();
  a->SetName("Alpha");
  a->SetLeft(-3);
  a->SetWidth(40000);
  a->SetBig(-5000000000LL);
  a->SetVisible(false);
  a->SetAlign(taClient);
  a->SetAnchors({taTop, taBottom});
  a->SetRatio(2.5);
  a->SetScale(0.25f);
  a->SetPrice(12.3456);
  a->SetWhen(45000.5);
  a->SetCaption(std::string(300, 'x'));
  a->SetHint(u"\u8a0a\u606f tip");
  a->SetColor(0x123456);
  a->Font()->SetColor(clRed);
  a->Font()->SetHeight(-16);
  a->Font()->SetName("\xe8\x8f\xaf\xe5\xba\xb7");
  a->Font()->SetStyle({tfsBold, tfsStrikeOut});
  a->Font()->SetCharset(136);
  a->Lines()->Add("first");
  a->Lines()->Add("");
  a->blob = {0, 1, 2, 255};
  auto* b = form->CreateOwned<TTestWidget>();
  b->SetName("Beta");
  b->SetBuddy(a);
  b->SetTag(7);
  b->Font()->SetCharset(3);  // no name
  b->Font()->SetColor(0x80000019);
  // The first item sets a caption, a value and a reference, while the second is left at its
  // defaults.
  auto* item = static_cast<TTestItem*>(b->Items()->Add());
  item->SetCaption("one");
  item->SetValue(70000);
  item->SetTarget(a);
  b->Items()->Add();
  b->OnClick.SetMethod(TMethod{form.get(), form->MethodAddress("ButtonClick")});
  auto* nested = form->CreateOwned<TTestWidget>();
  nested->SetName("Nested");
  // Nested is owned by the form but parented to Beta, so the form owns three components.
  nested->SetParentComponent(b);
  return form;
}

TEST_F(ReaderWriter, EveryPropertyKindRoundTrips) {
  auto original = MakeFullForm();
  Bytes bytes = WriteComponentToBytes(*original);

  TTestForm copy;
  ReadComponentFromBytes(copy, bytes);
  EXPECT_EQ(copy.Name(), "Form1");
  ASSERT_EQ(copy.ComponentCount(), 3);
  auto* a = As<TTestWidget>(copy.FindComponent("Alpha"));
  auto* b = As<TTestWidget>(copy.FindComponent("Beta"));
  auto* nested = As<TTestWidget>(copy.FindComponent("Nested"));
  ASSERT_TRUE(a && b && nested);
  EXPECT_EQ(a->Left(), -3);
  EXPECT_EQ(a->Width(), 40000);
  EXPECT_EQ(a->Big(), -5000000000LL);
  EXPECT_FALSE(a->Visible());
  EXPECT_EQ(a->Align(), taClient);
  EXPECT_EQ(a->Anchors(), (TSet<TTestAlign>{taTop, taBottom}));
  EXPECT_EQ(a->Ratio(), 2.5);
  EXPECT_EQ(a->Scale(), 0.25f);
  EXPECT_EQ(a->Price(), 12.3456);
  EXPECT_EQ(a->When(), 45000.5);
  EXPECT_EQ(a->Caption(), std::string(300, 'x'));
  EXPECT_EQ(a->Hint(), u"\u8a0a\u606f tip");
  EXPECT_EQ(a->Color(), 0x123456u);
  EXPECT_EQ(a->Font()->Color(), clRed);
  EXPECT_EQ(a->Font()->Height(), -16);
  EXPECT_EQ(a->Font()->Name(), "\xe8\x8f\xaf\xe5\xba\xb7");
  EXPECT_EQ(a->Font()->Style(), (TSet<TTestFontStyle>{tfsBold, tfsStrikeOut}));
  EXPECT_EQ(a->Font()->Charset(), 136);
  // Each line of Lines ends in CR LF, so the empty second line shows as a second pair.
  EXPECT_EQ(a->Lines()->Text(), "first\r\n\r\n");
  EXPECT_EQ(a->blob, (Bytes{0, 1, 2, 255}));
  EXPECT_EQ(b->Tag(), 7);
  EXPECT_EQ(b->Buddy(), a);
  EXPECT_EQ(b->Font()->Charset(), 3);
  EXPECT_EQ(b->Font()->Color(), 0x80000019u);
  ASSERT_EQ(b->Items()->Count(), 2);
  EXPECT_EQ(b->Items()->ItemAs<TTestItem>(0)->Caption(), "one");
  EXPECT_EQ(b->Items()->ItemAs<TTestItem>(0)->Value(), 70000);
  EXPECT_EQ(b->Items()->ItemAs<TTestItem>(0)->Target(), a);
  EXPECT_EQ(nested->ParentWidget(), b);
  // The event was bound by method name while reading, so calling it reaches the copy's ButtonClick
  // and counts there.
  b->OnClick(b);
  EXPECT_EQ(copy.clicks, 1);
  EXPECT_EQ(copy.last_sender, b);
  // Reading must clear the loading and reading states on the root and on its children.
  for (TComponent* c : {static_cast<TComponent*>(&copy), static_cast<TComponent*>(a)}) {
    EXPECT_FALSE(c->ComponentState().Contains(csLoading));
    EXPECT_FALSE(c->ComponentState().Contains(csReading));
  }

  // Writing what was read gives the same bytes.
  EXPECT_EQ(WriteComponentToBytes(copy), bytes);
}

TEST_F(ReaderWriter, WritesOnlyWhatDiffersFromDefaultsByNameWherePossible) {
  TTestForm form;
  form.SetName("F");
  auto* w = form.CreateOwned<TTestWidget>();
  w->SetName("W");
  w->Font()->SetColor(clRed);     // named colour
  w->SetColor(0x00ABCDEF);        // no name: integer
  w->Font()->SetCharset(136);     // named character set
  // Apart from Left and Font.Height, which the expected text shows written at 0 and -11, only
  // changed values appear. 0x00ABCDEF has no colour name and goes out as 11259375, while clRed and
  // character set 136 go out by name.
  EXPECT_EQ(ObjectBinaryToText(WriteComponentToBytes(form)),
            "object F: TTestForm\r\n"
            "  object W: TTestWidget\r\n"
            "    Left = 0\r\n"
            "    Color = 11259375\r\n"
            "    Font.Charset = CHINESEBIG5_CHARSET\r\n"
            "    Font.Color = clRed\r\n"
            "    Font.Height = -11\r\n"
            "  end\r\n"
            "end\r\n");
}

TEST_F(ReaderWriter, ValuesUseTheSmallestTag) {
  struct Case {
    std::int64_t value;
    Bytes bytes;
  };
  // Each value takes the smallest tag whose signed range holds it, written little-endian: 127 and
  // -128 fit one byte, 128 needs two, 32768 needs four and INT32_MAX + 1 needs eight.
  const Case cases[] = {
      {0, {vaInt8, 0}},
      {127, {vaInt8, 0x7F}},
      {-128, {vaInt8, 0x80}},
      {128, {vaInt16, 0x80, 0}},
      {-32768, {vaInt16, 0x00, 0x80}},
      {32768, {vaInt32, 0, 0x80, 0, 0}},
      {INT32_MIN, {vaInt32, 0, 0, 0, 0x80}},
      {INT32_MAX + 1LL, {vaInt64, 0, 0, 0, 0x80, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    TWriter writer;
    writer.WriteInteger(c.value);
    EXPECT_EQ(writer.Bytes(), c.bytes) << c.value;
    // Each encoding must read back to the same 64-bit value.
    TReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt64(), c.value);
  }
  struct StringCase {
    std::string text;
    TValueType tag;
  };
  // 255 is the longest length a one-byte string can carry. Valid UTF-8 with a non-ASCII byte gets
  // its own tag, while bytes that are not UTF-8 go as a plain string.
  const StringCase strings[] = {{"", vaString},
                                {std::string(255, 'a'), vaString},
                                {std::string(256, 'a'), vaLString},
                                {"caf\xc3\xa9", vaUTF8String},
                                {"\xff\xfe", vaString}};  // not UTF-8: stored as the bytes they are
  for (const StringCase& c : strings) {
    TWriter writer;
    writer.WriteString(c.text);
    EXPECT_EQ(writer.Bytes()[0], c.tag) << c.text;
    TReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString(), c.text);
  }
  TWriter wide;
  wide.WriteWideString(u"ab");
  wide.WriteWideString(u"\u00e9");
  // A wide string of ASCII only is narrowed to a plain string. The one holding é is written as
  // vaWString with a four-byte count of code units, then each unit as two little-endian bytes.
  EXPECT_EQ(wide.Bytes(), (Bytes{vaString, 2, 'a', 'b', vaWString, 1, 0, 0, 0, 0xE9, 0}));
}

TEST_F(ReaderWriter, ReaderAcceptsEveryTagWhereItFits) {
  // Strings in each of their four forms, floats in each of theirs.
  Bytes stream = {'T', 'P', 'F', '0', 9, 'T', 'T', 'e', 's', 't', 'F', 'o', 'r', 'm', 0, 0,
                  0xF0 | ffChildPos, vaInt8, 3,  // prefix with a child position
                  11, 'T', 'T', 'e', 's', 't', 'W', 'i', 'd', 'g', 'e', 't', 1, 'W'};
  // The stream so far is the signature, then root class TTestForm with an empty name and no
  // properties, then a child flagged with position 3, class TTestWidget and name W. prop appends a
  // length-prefixed name followed by the raw value bytes.
  auto prop = [&](std::string name, Bytes value) {
    stream.push_back(static_cast<std::uint8_t>(name.size()));
    stream.insert(stream.end(), name.begin(), name.end());
    stream.insert(stream.end(), value.begin(), value.end());
  };
  prop("Caption", {vaLString, 2, 0, 0, 0, 'h', 'i'});
  // A UTF-8 value fills the UTF-16 Hint and a UTF-16 value fills the UTF-8 font name, so each
  // string form is converted to the property's own encoding.
  prop("Hint", {vaUTF8String, 3, 0, 0, 0, 0xE4, 0xBD, 0xA0});
  prop("Font.Name", {vaWString, 1, 0, 0, 0, 0x60, 0x4F});
  prop("Ratio", {vaExtended, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F});  // 1.5
  prop("Scale", {vaSingle, 0, 0, 0x20, 0x40});                          // 2.5f
  prop("Price", {vaCurrency, 0x50, 0xC3, 0, 0, 0, 0, 0, 0});            // 50000 -> 5.0
  prop("When", {vaDate, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F});                 // 1.0
  // Left is given as a 64-bit value although 5 fits in one byte, so the reader must take any
  // integer tag that holds the value.
  prop("Left", {vaInt64, 5, 0, 0, 0, 0, 0, 0, 0});
  prop("Visible", {vaFalse});
  prop("Buddy", {vaNil});
  prop("OnClick", {vaNil});
  // vaNull ends the list of strings.
  prop("Lines.Strings", {vaList, vaString, 1, 'a', vaNull});
  prop("Blob", {vaBinary, 1, 0, 0, 0, 9});
  // These zeros close W's properties and the lists still left open.
  stream.insert(stream.end(), {0, 0, 0, 0});

  TTestForm form;
  ReadComponentFromBytes(form, stream);
  auto* w = As<TTestWidget>(form.FindComponent("W"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "hi");
  EXPECT_EQ(w->Hint(), u"\u4f60");
  EXPECT_EQ(w->Font()->Name(), "\xe4\xbd\xa0");
  EXPECT_EQ(w->Ratio(), 1.5);
  EXPECT_EQ(w->Scale(), 2.5f);
  EXPECT_EQ(w->Price(), 5.0);
  EXPECT_EQ(w->When(), 1.0);
  EXPECT_EQ(w->Left(), 5);
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(w->Lines()->Text(), "a\r\n");
  EXPECT_EQ(w->blob, Bytes{9});
}

TEST_F(ReaderWriter, ReferencesResolveAfterTheStreamThenLoadedRunsInCreationOrder) {
  // "First" names "Second" before it exists; Loaded must see the resolved reference.
  Bytes bytes = Binary(
      "object Form1: TTestForm\r\n"
      "  object First: TTestWidget\r\n"
      "    Buddy = Second\r\n"
      "    OnClick = ButtonClick\r\n"
      "  end\r\n"
      "  object Second: TTestWidget\r\n"
      "    Buddy = Form1.First\r\n"
      "  end\r\n"
      "end\r\n");
  TTestForm form;
  ReadComponentFromBytes(form, bytes);
  // Loaded runs for the root first, then for each child in creation order. Each entry already
  // carries its Buddy, so references were resolved before any Loaded call.
  EXPECT_EQ(LoadedLog(), (std::vector<std::string>{"Form1", "First:Second", "Second:First"}));
  auto* first = As<TTestWidget>(form.FindComponent("First"));
  first->OnClick(first);
  EXPECT_EQ(form.clicks, 1);
  // A copied event keeps the method it is bound to.
  TNotifyEvent copy = first->OnClick;
  // The copy holds the same code address that MethodAddress finds, and calling it with a null
  // sender still counts a click.
  EXPECT_EQ(copy.Method().code, form.MethodAddress("ButtonClick"));
  copy(nullptr);
  EXPECT_EQ(form.clicks, 2);
  // Freeing a referenced component clears the reference.
  form.FindComponent("Second")->Free();
  // Freeing Second notifies First, whose Buddy drops to nullptr.
  EXPECT_EQ(first->Buddy(), nullptr);

  // The reader can create the root from its registered class, too.
  LoadedLog().clear();
  // The root is built from the class name in the stream. Loaded runs for it and its two children,
  // giving 3 entries.
  std::unique_ptr<TComponent> created = CreateComponentFromBytes(bytes);
  EXPECT_TRUE(created->Is<TTestForm>());
  EXPECT_EQ(created->ComponentCount(), 2);
  EXPECT_EQ(LoadedLog().size(), 3u);
}

TEST_F(ReaderWriter, ReferencesToOtherRootsGoThroughTheGlobalFinder) {
  TTestForm other;
  other.SetName("Other");
  auto* target = other.CreateOwned<TTestWidget>();
  target->SetName("Target");
  // Other is no part of the form being read, so the finder maps its name to that root. The finder
  // is cleared once the read is done.
  SetFindGlobalComponent([&](std::string_view name) -> TComponent* { return name == "Other" ? &other : nullptr; });
  TTestForm form;
  ReadComponentFromBytes(form, Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n    Buddy = Other.Target\r\n  end\r\nend\r\n"));
  SetFindGlobalComponent(nullptr);
  auto* w = As<TTestWidget>(form.FindComponent("W"));
  EXPECT_EQ(w->Buddy(), target);
  // The writer names it the same way, and the reference is dropped when the target goes.
  EXPECT_NE(ObjectBinaryToText(WriteComponentToBytes(form)).find("Buddy = Other.Target"), std::string::npos);
  // Freeing a component of another root still clears the reference to it.
  target->Free();
  EXPECT_EQ(w->Buddy(), nullptr);
}

TEST_F(ReaderWriter, ErrorsCarryTheFrameworkMessages) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::string message;
  };
  Bytes good = Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n    Left = 1\r\n  end\r\nend\r\n");
  // Dropping the last 3 bytes makes the stream end early, which is reported as a read error rather
  // than a format error.
  Bytes truncated(good.begin(), good.end() - 3);
  // Format errors come from a wrong signature and from empty input; the other errors name the
  // property, class, component or method. 4294967296 is 2^32, out of range for Tag. taLeft is
  // refused as an anchors member. Buddy = F names the form itself, which is not a widget.
  const Case cases[] = {
      {"no signature", Bytes{'T', 'P', 'F', '1', 0, 0}, "Invalid stream format"},
      {"empty", Bytes{}, "Invalid stream format"},
      {"ends early", truncated, "Stream read error"},
      {"unknown property", Binary("object F: TTestForm\r\n  Colour = 1\r\nend\r\n"), "Property Colour does not exist"},
      {"unknown sub-property", Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n    Font.Size = 1\r\n  end\r\nend\r\n"),
       "Property Font.Size does not exist"},
      {"path through a non-object", Binary("object F: TTestForm\r\n  Tag.X = 1\r\nend\r\n"), "Property Tag.X does not exist"},
      {"unknown class", Binary("object F: TTestForm\r\n  object W: TNope\r\n  end\r\nend\r\n"), "Class TNope not found"},
      {"bad enumeration name", Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n    Align = alTop\r\n  end\r\nend\r\n"),
       "Invalid property value"},
      {"wrong value kind", Binary("object F: TTestForm\r\n  Tag = 'x'\r\nend\r\n"), "Invalid property value"},
      {"out of range", Binary("object F: TTestForm\r\n  Tag = 4294967296\r\nend\r\n"), "Invalid property value"},
      {"bad set member", Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n    Anchors = [taTop, taLeft]\r\n  end\r\nend\r\n"),
       "Invalid property value"},
      {"bad component name", Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n  end\r\n  object W: TTestWidget\r\n  end\r\nend\r\n"),
       "A component named W already exists"},
      {"missing reference", Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n    Buddy = Nobody\r\n  end\r\nend\r\n"),
       "Component Nobody not found"},
      {"missing method", Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n    OnClick = Nothing\r\n  end\r\nend\r\n"),
       "Method Nothing not found"},
      {"method of another shape", Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n    OnClick = CountChanged\r\n  end\r\nend\r\n"),
       "Method CountChanged does not match the event"},
      {"reference to a non-widget", Binary("object F: TTestForm\r\n  object W: TTestWidget\r\n    Buddy = F\r\n  end\r\nend\r\n"),
       "Invalid property value"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.bytes), c.message) << c.what;
}

TEST_F(ReaderWriter, EveryTruncationFailsCleanlyAndLeavesNoLoadingState) {
  auto original = MakeFullForm();
  Bytes bytes = WriteComponentToBytes(*original);
  // Every prefix, from empty to one byte short, must throw and leave no loading or reading state
  // on the form or on any component made before the failure.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    TTestForm form;
    EXPECT_THROW(ReadComponentFromBytes(form, prefix), Exception) << n;
    EXPECT_FALSE(form.ComponentState().Contains(csLoading)) << n;
    for (int i = 0; i < form.ComponentCount(); ++i) {
      EXPECT_FALSE(form.Components(i)->ComponentState().Contains(csReading)) << n;
    }
  }
}

TEST_F(ReaderWriter, ACollectionReadTwiceDropsReferencesOfItsOldItems) {
  // Items appears twice. The first item's reference to Missing must not outlive the second read,
  // or the reference would fail to resolve.
  Bytes bytes = Binary(
      "object F: TTestForm\r\n"
      "  object W: TTestWidget\r\n"
      "    Items = <\r\n      item\r\n        Target = Missing\r\n      end>\r\n"
      "    Items = <\r\n      item\r\n        Target = W\r\n      end>\r\n"
      "  end\r\n"
      "end\r\n");
  TTestForm form;
  ReadComponentFromBytes(form, bytes);
  auto* w = As<TTestWidget>(form.FindComponent("W"));
  ASSERT_EQ(w->Items()->Count(), 1);
  EXPECT_EQ(w->Items()->ItemAs<TTestItem>(0)->Target(), w);
}

TEST_F(ReaderWriter, InheritedChildrenAreReadIntoExistingComponents) {
  TTestForm form;
  auto* existing = form.CreateOwned<TTestWidget>();
  existing->SetName("Kept");
  // An inherited entry is read into the existing Kept instead of creating a new component, so the
  // count stays 1.
  ReadComponentFromBytes(form, Binary("object F: TTestForm\r\n  inherited Kept: TTestWidget\r\n    Left = 9\r\n  end\r\nend\r\n"));
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(existing->Left(), 9);
  EXPECT_EQ(ErrorOf(Binary("object F: TTestForm\r\n  inherited Gone: TTestWidget\r\n  end\r\nend\r\n")),
            "Ancestor for 'Gone' not found");
}

TEST_F(ReaderWriter, IgnoredPropertiesAreSkippedWhateverTheirValue) {
  TTestForm form;
  // PixelsPerInch holds a list with an integer and an empty collection. All of it is skipped, and
  // the read goes on to Tag.
  ReadComponentFromBytes(form, Binary("object F: TTestForm\r\n  PixelsPerInch = (\r\n    1\r\n    <>)\r\n  Tag = 3\r\nend\r\n"));
  EXPECT_EQ(form.Tag(), 3);
  // The skipped property is not written back.
  EXPECT_EQ(ObjectBinaryToText(WriteComponentToBytes(form)), "object F: TTestForm\r\n  Tag = 3\r\nend\r\n");
}

TEST_F(ReaderWriter, DeepNestingIsRefusedNotRecursedIntoTheGround) {
  // The root has class name X, an empty name and no properties.
  Bytes bytes = {'T', 'P', 'F', '0', 1, 'X', 0, 0};
  for (int i = 0; i < 100000; ++i) {
    std::string name = std::to_string(i);
    name.insert(0, 1, 'W');
    bytes.insert(bytes.end(), {11, 'T', 'T', 'e', 's', 't', 'W', 'i', 'd', 'g', 'e', 't'});
    bytes.push_back(static_cast<std::uint8_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);  // no properties; the next object is a child
  }
  // 100000 levels with no terminators must stop at the reader's depth error rather than exhausting
  // the stack.
  EXPECT_EQ(ErrorOf(bytes), "Stream nesting too deep");
  Bytes lists = {'T', 'P', 'F', '0', 1, 'X', 0, 13, 'P', 'i', 'x', 'e', 'l', 's', 'P', 'e', 'r', 'I', 'n', 'c', 'h'};
  // An ignored property whose value is 100000 nested lists trips the same limit while it is being
  // skipped.
  lists.insert(lists.end(), 100000, vaList);
  EXPECT_EQ(ErrorOf(lists), "Stream nesting too deep") << "skipping a value";
  std::string text = "object F: TTestForm\r\n";
  for (int i = 0; i < 200; ++i) {
    text += "object W";
    text += std::to_string(i);
    text += ": TTestWidget\r\n";
  }
  // 200 nested objects with no end lines make the text converter throw a parser error.
  EXPECT_THROW(Binary(text), EParserError);
}

}  // namespace
