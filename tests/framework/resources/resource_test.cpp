/*
 * Checks that a stored form is found by name in either letter case, begins with the TPF0
 * signature, and loads into a TTestForm with its label and font values. It also checks that a
 * missing name gives nothing from the lookup, and an EStreamError naming it from the load.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/classes/exceptions.h"
#include "framework/resources/resource_registry.h"
#include "framework/streaming/component_io.h"
#include "tests/framework/test_classes.h"

namespace {

using namespace fw;
using namespace fwtest;

TEST(Resources, EmbeddedFormIsFoundAndLoads) {
  auto bytes = FindResourceStream("TESTFORM");
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GE(bytes->size(), 4u);
  EXPECT_EQ(std::memcmp(bytes->data(), "TPF0", 4), 0) << "stored in binary form";
  EXPECT_TRUE(FindResourceStream("testform").has_value()) << "names ignore case";

  RegisterTestClasses();
  TTestForm form;
  ReadComponentResource(form, "TESTFORM");
  EXPECT_EQ(form.Name(), "TestForm");
  EXPECT_EQ(form.Tag(), 5);
  auto* label = As<TTestWidget>(form.FindComponent("Label1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), "執行");
  EXPECT_EQ(label->Font()->Charset(), 136);
}

TEST(Resources, MissingResourceIsAnError) {
  EXPECT_FALSE(FindResourceStream("NOPE").has_value());
  TTestForm form;
  try {
    ReadComponentResource(form, "NOPE");
    // Reached only if the read did not throw.
    FAIL();
  } catch (const EStreamError& e) {
    EXPECT_STREQ(e.what(), "Resource NOPE not found");
  }
}

}  // namespace
