// The clean-up guards that replace restore-on-error blocks, and the typed class factory.
#include "framework/classes/scope_exit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/classes/strings.h"
#include "tests/framework/test_classes.h"

namespace {

TEST(ScopeExit, CleansUpOnEveryWayOutAndKeepsTheFirstError) {
  int runs = 0;
  { fw::ScopeExit guard([&] { ++runs; }); }
  EXPECT_EQ(runs, 1);

  // Leaving by exception: the clean-up runs and the exception passes on.
  EXPECT_THROW(
      {
        fw::ScopeExit guard([&] { ++runs; });
        throw std::runtime_error("work failed");
      },
      std::runtime_error);
  EXPECT_EQ(runs, 2);

  // A clean-up that fails while an error leaves the scope gives way to that error.
  try {
    fw::ScopeExit guard([] { throw std::logic_error("clean-up failed"); });
    throw std::runtime_error("work failed");
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "work failed");
  }

  // On a normal way out the clean-up's own error is reported.
  EXPECT_THROW({ fw::ScopeExit guard([] { throw std::logic_error("clean-up failed"); }); }, std::logic_error);
}

TEST(ScopeExit, ScopedValueRestoresAlsoOnError) {
  bool busy = false;
  try {
    fw::ScopedValue<bool> scoped(busy, true);
    EXPECT_TRUE(busy);
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(busy);
}

TEST(CreateInstanceOf, GivesTheTypeAskedForOrNothing) {
  std::unique_ptr<fw::TComponent> widget = fw::CreateInstanceOf<fw::TComponent>(fwtest::TTestWidget::StaticClass());
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->ClassName(), "TTestWidget");
  // Not a component, and a class without a factory.
  EXPECT_EQ(fw::CreateInstanceOf<fw::TComponent>(fwtest::TTestFont::StaticClass()), nullptr);
  EXPECT_EQ(fw::CreateInstanceOf<fw::TPersistent>(fw::TStrings::StaticClass()), nullptr);
}

}  // namespace
