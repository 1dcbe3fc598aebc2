/*
 * Checks that HandleTable gives out typed handles to objects it owns. A handle must be refused
 * after its object is removed, when it comes from a table of another handle type, and when it is
 * null or made up. The test also checks that the LPARAM and RGB macros pack values as expected.
 */
#include "platform/core/handle_table.h"

#include <gtest/gtest.h>

#include "platform/core/types.h"

namespace plat {
namespace {

struct Thing {
  int value;
};
using ThingTable = HandleTable<Thing, HWND, 1>;
using OtherTable = HandleTable<Thing, HDC, 2>;

TEST(HandleTable, StaleHandleOfReusedSlotIsRejected) {
  ThingTable table;
  HWND first = table.Add(std::make_unique<Thing>(Thing{1}));
  ASSERT_NE(table.Get(first), nullptr);
  EXPECT_EQ(table.Get(first)->value, 1);

  // Remove hands back the object the first time and null after that.
  EXPECT_NE(table.Remove(first), nullptr);
  EXPECT_EQ(table.Get(first), nullptr);
  EXPECT_EQ(table.Remove(first), nullptr) << "double removal must be harmless";

  HWND second = table.Add(std::make_unique<Thing>(Thing{2}));
  EXPECT_NE(first, second) << "the reused slot must carry a new generation";
  EXPECT_EQ(table.Get(first), nullptr);
  ASSERT_NE(table.Get(second), nullptr);
  EXPECT_EQ(table.Get(second)->value, 2);
  EXPECT_EQ(table.LiveCount(), 1u);
}

TEST(HandleTable, HandlesOfAnotherTableAndForgedValuesAreRejected) {
  ThingTable windows;
  OtherTable dcs;
  HWND w = windows.Add(std::make_unique<Thing>(Thing{1}));
  HDC d = dcs.Add(std::make_unique<Thing>(Thing{2}));
  // Same index and generation, different tag.
  EXPECT_EQ(windows.Get(reinterpret_cast<HWND>(d)), nullptr);
  EXPECT_EQ(dcs.Get(reinterpret_cast<HDC>(w)), nullptr);
  EXPECT_EQ(windows.Get(nullptr), nullptr);
  EXPECT_EQ(windows.Get(reinterpret_cast<HWND>(std::uintptr_t{0x01000001000000FF})), nullptr);
}

TEST(Types, SignedCoordinatesSurviveLparamPacking) {
  // GET_X_LPARAM reads the low half as signed, so -5 comes back rather than 65531.
  LPARAM lp = MAKELPARAM(-5, 300);
  EXPECT_EQ(GET_X_LPARAM(lp), -5);
  EXPECT_EQ(GET_Y_LPARAM(lp), 300);
  // Red lands in the lowest byte.
  EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}

}  // namespace
}  // namespace plat
