/*
 * Tests of the framework's class layer: class info and the registry, property order and lookup,
 * Assign errors, component ownership, naming and notifications, TStringList editing and change
 * events, TCollection, and the colour, charset and enum name tables. TProbe writes its destruction
 * and every notification it hears into a shared vector. Tests can therefore compare the order in
 * which owned components are freed and see which components hear of an insertion or removal. Tests
 * check results through public calls and exact exception messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/classes/charsets.h"
#include "framework/classes/class_registry.h"
#include "framework/classes/collection.h"
#include "framework/classes/colors.h"
#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "framework/classes/strings.h"
#include "tests/framework/test_classes.h"

namespace {

using namespace fw;
using namespace fwtest;

// Records its own destruction and every notification it hears.
class TProbe : public TComponent {
  Q88_CLASS(TProbe, TComponent)
 public:
  explicit TProbe(std::vector<std::string>* log = nullptr) : log_(log) {}
  ~TProbe() override {
    // The entry is logged while the name is still set, so the order of frees can be compared by
    // name.
    if (log_ != nullptr) log_->push_back("free " + Name());
  }
  void Notification(TComponent* component, TOperation operation) override {
    // A component is also told of its own insertion and removal; skipping those keeps the log to
    // what the others hear, such as "Form +Added".
    if (log_ != nullptr && component != this) {
      log_->push_back(Name() + (operation == opInsert ? " +" : " -") + component->Name());
    }
    TComponent::Notification(component, operation);
    // Drops the pointer when the watched component is being removed, so the probe is not left
    // holding a freed object; the free-notification test depends on this.
    if (operation == opRemove && component == watched) watched = nullptr;
  }
  TComponent* watched = nullptr;

 private:
  std::vector<std::string>* log_;
};

const TClassInfo& TProbe::StaticClass() {
  static const auto info = MakeClassInfo<TProbe>("TProbe");
  return *info;
}

TEST(ClassInfo, IdentityParentsAndRegistry) {
  TTestWidget widget;
  EXPECT_EQ(widget.ClassName(), "TTestWidget");
  EXPECT_EQ(widget.ClassType().Parent(), &TComponent::StaticClass());
  EXPECT_TRUE(widget.Is<TPersistent>());
  EXPECT_TRUE(widget.Is<TObject>());
  EXPECT_FALSE(widget.Is<TTestForm>());
  EXPECT_EQ(As<TTestForm>(&widget), nullptr);

  RegisterTestClasses();
  RegisterTestClasses();  // registering again is harmless
  EXPECT_EQ(FindClass("TTestWidget"), &TTestWidget::StaticClass());
  // Registering the same class twice is accepted, but name lookup is exact.
  EXPECT_EQ(FindClass("ttestwidget"), nullptr) << "lookup is by exact name";
  EXPECT_EQ(FindClass("TNoSuchClass"), nullptr);

  // Another class under a taken name is refused.
  static const auto impostor = MakeClassInfo<TTestWidget>("TTestWidget");
  EXPECT_THROW(RegisterClass(*impostor), EFilerError);
}

TEST(ClassInfo, PropertiesKeepDeclarationOrderAncestorsFirst) {
  std::vector<std::string> names;
  for (const TPropInfo* p : TTestWidget::StaticClass().Properties()) names.push_back(p->name);
  // The ASSERT guards the index reads below; the list starts with the ancestors' Name and Tag, and
  // the widget's own properties follow in declaration order.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[0], "Name");
  EXPECT_EQ(names[1], "Tag");
  EXPECT_EQ(names[2], "Left");
  EXPECT_EQ(names.back(), "OnClick");
  // FindProperty ignores case ("caption" finds Caption), unlike FindClass.
  EXPECT_EQ(TTestWidget::StaticClass().FindProperty("caption")->name, "Caption");
  EXPECT_EQ(TTestWidget::StaticClass().FindProperty("Nope"), nullptr);
}

TEST(Persistent, AssignErrorNamesBothClasses) {
  TTestFont font;
  TStringList lines;
  try {
    // A string list cannot take a font, so Assign throws EConvertError, and its message names the
    // source class first and then the target.
    lines.Assign(&font);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TTestFont to a TStringList");
  }
  try {
    // A null source is reported as "nil" in the message.
    font.Assign(nullptr);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a nil to a TTestFont");
  }
  TTestFont other;
  other.SetColor(clRed);
  // Assign between two instances of the same class succeeds and copies the colour.
  font.Assign(&other);
  EXPECT_EQ(font.Color(), clRed);
}

TEST(Component, OwnerFreesOwnedLastFirstAndFindsByName) {
  std::vector<std::string> log;
  {
    TProbe owner(&log);
    owner.SetName("Owner");
    // CreateOwned makes the owner responsible for the component, so the test never deletes a or b
    // itself.
    auto* a = owner.CreateOwned<TProbe>(&log);
    a->SetName("A");
    auto* b = owner.CreateOwned<TProbe>(&log);
    b->SetName("B");
    EXPECT_EQ(owner.ComponentCount(), 2);
    // FindComponent ignores case ("b" finds B), and an empty name finds nothing even though
    // unnamed components can exist.
    EXPECT_EQ(owner.FindComponent("b"), b);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    EXPECT_EQ(b->ComponentIndex(), 1);
    EXPECT_EQ(b->Owner(), &owner);
    // The log is cleared here so that only the destruction order is compared after the block
    // closes.
    log.clear();
  }
  // The owner's own destructor body runs first; then its components go, last first.
  EXPECT_EQ(log, (std::vector<std::string>{"free Owner", "free B", "free A"}));
}

TEST(Component, NamesMustBeIdentifiersAndUniqueInTheOwner) {
  TComponent owner;
  auto* a = owner.CreateOwned<TComponent>();
  a->SetName("Button1");
  auto* b = owner.CreateOwned<TComponent>();
  // Each name is rejected: it starts with a digit, or holds a space, a dot or a non-ASCII letter;
  // the message quotes the name as given.
  for (const char* bad : {"1abc", "a b", "a.b", "é"}) {
    try {
      b->SetName(bad);
      FAIL() << bad;
    } catch (const EComponentError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("'") + bad + "' is not a valid component name");
    }
  }
  try {
    // Uniqueness within the owner ignores case, so BUTTON1 clashes with Button1.
    b->SetName("BUTTON1");
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "A component named BUTTON1 already exists");
  }
  b->SetName("_Button2");
  EXPECT_EQ(b->Name(), "_Button2");
  b->SetName("");  // a component may be unnamed
  // Once unnamed, the component is no longer found under its old name.
  EXPECT_EQ(owner.FindComponent("_Button2"), nullptr);
}

TEST(Component, NotificationsReachTheOwnerTreeAndFreeNotifiers) {
  std::vector<std::string> log;
  TProbe form(&log);
  form.SetName("Form");
  auto* watcher = form.CreateOwned<TProbe>(&log);
  watcher->SetName("Watcher");
  log.clear();

  // Created without an owner and then handed to InsertComponent, which takes ownership through the
  // unique_ptr.
  auto* added = std::make_unique<TProbe>(&log).release();
  added->SetName("Added");
  form.InsertComponent(std::unique_ptr<TComponent>(added));
  // Both the new owner and the components it already owns hear of the insertion, owner first.
  EXPECT_EQ(log, (std::vector<std::string>{"Form +Added", "Watcher +Added"}));

  // A component of another owner asks to hear of the removal and forgets its pointer.
  TProbe other_owner;
  auto* outsider = other_owner.CreateOwned<TProbe>();
  outsider->SetName("Outsider");
  outsider->watched = added;
  added->FreeNotification(outsider);
  log.clear();
  // Free sends the removal to the owner tree and to outsider, then destroys the component, so
  // "free Added" comes last. Outsider has no log, so only its cleared watched pointer shows that
  // it was told.
  added->Free();
  EXPECT_EQ(outsider->watched, nullptr);
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"Form -Added", "Watcher -Added", "free Added"}));

  // RemoveFreeNotification stops it; the free-notification links do not outlive either side.
  auto* second = form.CreateOwned<TProbe>();
  outsider->watched = second;
  second->FreeNotification(outsider);
  second->RemoveFreeNotification(outsider);
  outsider->Free();
  second->Free();
}

TEST(Component, StateAndDesigningReachOwnedComponents) {
  TComponent root;
  auto* child = root.CreateOwned<TComponent>();
  EXPECT_TRUE(root.ComponentState().Empty());
  // SetDesigning spreads csDesigning to the components already owned, and a component created
  // afterwards starts with it too.
  root.SetDesigning(true);
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
  auto* late = root.CreateOwned<TComponent>();
  EXPECT_TRUE(late->ComponentState().Contains(csDesigning));
}

TEST(StringList, EditingAndIndexErrors) {
  TStringList list;
  EXPECT_EQ(list.Add("one"), 0);
  EXPECT_EQ(list.Add("three"), 1);
  list.Insert(1, "two");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list[1], "two");
  // IndexOf ignores case ("THREE" finds "three"), and a missing string gives -1.
  EXPECT_EQ(list.IndexOf("THREE"), 2);
  EXPECT_EQ(list.IndexOf("four"), -1);
  list.Put(0, "zero");
  list.Delete(1);
  // Text ends every line with CRLF, the last line included.
  EXPECT_EQ(list.Text(), "zero\r\nthree\r\n");
  // For Delete, both a negative index and one equal to Count (2 here) are out of bounds, and the
  // message carries the index.
  for (int bad : {-1, 2}) {
    try {
      list.Delete(bad);
      FAIL() << bad;
    } catch (const EListError& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(bad) + ")");
    }
  }
  // Insert at 3 on a two-line list throws, since it lies beyond the end.
  EXPECT_THROW(list.Insert(3, "x"), EListError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Text(), "");
}

TEST(StringList, SetTextSplitsAtAnyLineBreak) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A trailing break adds no line, but a break with nothing before it yields one empty line; a
  // lone CR or a lone LF also ends a line.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
  };
  for (const Case& c : cases) {
    TStringList list;
    list.SetText(c.text);
    std::vector<std::string> got;
    for (int i = 0; i < list.Count(); ++i) got.push_back(list[i]);
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

TEST(StringList, UpdatesBatchChangeNotifications) {
  TStringList list;
  int changing = 0;
  int changed = 0;
  list.OnChanging = [&](TObject*) { ++changing; };
  list.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &list);
    ++changed;
  };
  // Outside an update, each Add fires OnChange once.
  list.Add("a");
  EXPECT_EQ(changed, 1);
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add("b");
  list.Add("c");
  // Updates nest, so the inner EndUpdate fires nothing. The outer one fires once for both Adds,
  // and OnChanging likewise fires once for the whole batch, which is why changing ends at 2.
  list.EndUpdate();
  EXPECT_EQ(changed, 1);
  list.EndUpdate();
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(changing, 2);
  // SetText replaces all lines and counts as a single change.
  list.SetText("x\r\ny");
  EXPECT_EQ(changed, 3);
}

TEST(Collection, ItemsKeepOrderIdsAndOwner) {
  TTestWidget widget;
  TCollection& items = *widget.Items();
  auto* first = static_cast<TTestItem*>(items.Add());
  auto* second = static_cast<TTestItem*>(items.Add());
  // Insert(0) shifts the existing items up, while IDs stay with their items, so FindItemID still
  // finds second after the shift.
  auto* inserted = static_cast<TTestItem*>(items.Insert(0));
  EXPECT_EQ(items.Count(), 3);
  EXPECT_EQ(inserted->Index(), 0);
  EXPECT_EQ(first->Index(), 1);
  EXPECT_EQ(items.FindItemID(second->ID()), second);
  EXPECT_EQ(items.GetOwner(), &widget);
  EXPECT_EQ(first->Collection(), &items);
  // SetIndex moves the item within the list, so second becomes the item at index 0.
  second->SetIndex(0);
  EXPECT_EQ(items.Items(0), second);
  items.Delete(0);
  EXPECT_EQ(items.Count(), 2);
  // After the delete two items remain, so index 2 is out of range.
  EXPECT_THROW(items.Items(2), EListError);

  first->SetCaption("copied");
  TTestWidget other;
  // Assign rebuilds the other collection item by item with the fields copied, as the caption
  // shows.
  other.Items()->Assign(&items);
  ASSERT_EQ(other.Items()->Count(), 2);
  EXPECT_EQ(other.Items()->ItemAs<TTestItem>(1)->Caption(), "copied");
  // An item cannot take a string list and throws EConvertError.
  EXPECT_THROW(first->Assign(other.Lines()), EConvertError);
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
  // A collection needs an item class, so a widget class is refused at construction.
  EXPECT_THROW(TCollection bad(TTestWidget::StaticClass()), EComponentError);
}

TEST(NameTables, ColoursAndCharsetsRoundTripByName) {
  struct Named {
    const char* name;
    std::uint32_t value;
  };
  // clNone and clDefault lie outside the RGB range, and values with the top bit set are system
  // colours carrying an index in their low bits; clBtnFace is index 15, 0x8000000F.
  const Named colors[] = {{"clBlack", 0}, {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0},
                          {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000}, {"clScrollBar", 0x80000000},
                          {"clBtnFace", 0x8000000F}, {"clHotLight", 0x8000001A}, {"clMenuBar", 0x8000001E}};
  for (const Named& c : colors) {
    EXPECT_EQ(IdentToColor(c.name), c.value) << c.name;
    EXPECT_EQ(ColorToIdent(c.value), c.name);
  }
  // IdentToColor ignores case, and ColorToIdent gives an empty string for an RGB value with no
  // name.
  EXPECT_EQ(IdentToColor("CLBTNFACE"), clBtnFace);
  EXPECT_EQ(ColorToIdent(0x123456), "");
  EXPECT_EQ(ColorToIdent(0x80000019), "") << "index 25 has no name";
  // "$" marks hexadecimal, while a plain number is read as a signed 32-bit value: -2147483633 is
  // 0x8000000F, clBtnFace.
  EXPECT_EQ(StringToColor("$00FF00"), 0x00FF00u);
  EXPECT_EQ(StringToColor("-2147483633"), clBtnFace);
  EXPECT_THROW(StringToColor("clPlaid"), EConvertError);
  // 4294967296 is 2^32, one past the 32-bit range, so it throws instead of being accepted.
  EXPECT_THROW(StringToColor("4294967296"), EConvertError);

  const Named charsets[] = {{"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"CHINESEBIG5_CHARSET", 136},
                            {"OEM_CHARSET", 255}, {"MAC_CHARSET", 77}};
  for (const Named& c : charsets) {
    EXPECT_EQ(IdentToCharset(c.name), c.value) << c.name;
    EXPECT_EQ(CharsetToIdent(static_cast<TFontCharset>(c.value)), c.name);
  }
  // Charset 3 has no name in the table, so CharsetToIdent gives an empty string.
  EXPECT_EQ(CharsetToIdent(3), "");

  const TEnumInfo& align = EnumInfo(TTestAlign{});
  EXPECT_EQ(align.TypeName(), "TTestAlign");
  EXPECT_EQ(align.Count(), 4u);
  EXPECT_EQ(align.Name(taClient), "taClient");
  EXPECT_EQ(align.Value("TABOTTOM"), taBottom);
  // The enum has values 0 to 3, so 4 has no name. Value ignores case ("TABOTTOM") and gives a
  // false result for a name that is not in this enum.
  EXPECT_EQ(align.Name(4), "");
  EXPECT_FALSE(align.Value("taLeft"));
}

}  // namespace
