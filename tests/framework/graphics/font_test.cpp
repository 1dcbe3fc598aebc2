/*
 * Tests TFont: conversion between point size and pixel height, handle caching and change
 * notification, cutting face names at character boundaries, Assign and SetHandle, and how the
 * font's properties stream through TGraphicsHolder and read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/classes/exceptions.h"
#include "framework/graphics/font.h"
#include "framework/graphics/pen.h"
#include "graphics_holder.h"
#include "platform/gdi/gdi.h"

namespace fw {
namespace {

TEST(Font, SizeAndHeightConvertAt96Dpi) {
  struct {
    int height;
    int size;
  } from_height[] = {{-11, 8}, {-12, 9}, {-13, 10}, {-16, 12}, {-24, 18}, {10, -8}, {12, -9}, {0, 0}};
  for (auto c : from_height) {
    TFont f;
    f.SetHeight(c.height);
    EXPECT_EQ(f.Size(), c.size) << "height " << c.height;
  }
  struct {
    int size;
    int height;
  } from_size[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {18, -24}, {-8, 11}, {0, 0}};
  for (auto c : from_size) {
    TFont f;
    f.SetSize(c.size);
    EXPECT_EQ(f.Height(), c.height) << "size " << c.size;
  }
  TFont f;
  f.SetPixelsPerInch(120);
  f.SetSize(10);
  // At 120 dpi a size of 10 gives 10 x 120 / 72 = 16.67, which rounds to -17.
  EXPECT_EQ(f.Height(), -17);
}

TEST(Font, ChangesDropTheHandleAndNotify) {
  TFont f;
  int changes = 0;
  f.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &f);
    ++changes;
  };
  plat::HFONT first = f.Handle();
  ASSERT_NE(first, nullptr);
  // The handle is created on the first request and returned again until an attribute changes.
  EXPECT_EQ(f.Handle(), first);

  // -11 is the default height, as the stream test shows, so this is not a change.
  f.SetHeight(-11);  // unchanged
  f.SetName("");     // an empty name is refused
  EXPECT_EQ(changes, 0);

  f.SetHeight(-20);
  f.SetStyle({fsBold, fsItalic});
  EXPECT_EQ(changes, 2);
  plat::LOGFONTA lf;
  ASSERT_NE(plat::GetObjectA(f.Handle(), sizeof lf, &lf), 0);
  EXPECT_EQ(lf.lfHeight, -20);
  EXPECT_EQ(lf.lfWeight, plat::FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");

  plat::HFONT before_colour = f.Handle();
  f.SetColor(clRed);
  EXPECT_EQ(changes, 3);
  // Colour changes notify listeners but keep the handle, since the handle is built without the
  // colour.
  EXPECT_EQ(f.Handle(), before_colour) << "colour is not part of the handle";
}

TEST(Font, FaceNameIsCutOnACharacterBoundary) {
  TFont f;
  std::string name;
  // Each character is three bytes. The face field cannot hold all 33, and the cut falls back to
  // the last whole character, at 30 bytes.
  for (int i = 0; i < 11; ++i) name += "體";  // 33 bytes
  f.SetName(name);
  plat::LOGFONTA lf = f.LogFont();
  std::string face(lf.lfFaceName);
  EXPECT_EQ(face.size(), 30u);
  EXPECT_EQ(name.compare(0, 30, face), 0);
}

TEST(Font, AssignCopiesEverythingOnceAndRefusesOtherKinds) {
  TFont a;
  a.SetName("Courier New");
  a.SetHeight(16);
  a.SetColor(clBlue);
  a.SetStyle({fsUnderline, fsStrikeOut});
  a.SetCharset(charset::CHINESEBIG5_CHARSET);
  a.SetPitch(fpFixed);
  TFont b;
  int changes = 0;
  b.OnChange = [&](TObject*) { ++changes; };
  b.Assign(&a);
  // Assign copies every attribute and raises OnChange once, not once per attribute.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(b.Name(), "Courier New");
  EXPECT_EQ(b.Height(), 16);
  EXPECT_EQ(b.Color(), clBlue);
  EXPECT_EQ(b.Style(), (TFontStyles{fsUnderline, fsStrikeOut}));
  EXPECT_EQ(b.Charset(), charset::CHINESEBIG5_CHARSET);
  EXPECT_EQ(b.Pitch(), fpFixed);

  TPen pen;
  // Assigning from a pen is refused with EConvertError.
  EXPECT_THROW(b.Assign(&pen), EConvertError);

  // A font made elsewhere gives its attributes; its handle stays its owner's.
  TFont c;
  // SetHandle reads the attributes from another handle, but c then builds its own handle.
  c.SetHandle(a.Handle());
  EXPECT_EQ(c.Name(), "Courier New");
  EXPECT_EQ(c.Height(), 16);
  EXPECT_EQ(c.Style(), (TFontStyles{fsUnderline, fsStrikeOut}));
  EXPECT_EQ(c.Pitch(), fpFixed);
  EXPECT_NE(c.Handle(), a.Handle());
}

TEST(Font, StreamsTheClassicPropertiesInOrder) {
  fwtest::TGraphicsHolder holder;
  std::string text = fwtest::StreamText(holder);
  const char* defaults[] = {"Font.Charset = DEFAULT_CHARSET", "Font.Color = clWindowText", "Font.Height = -11",
                            "Font.Name = 'MS Sans Serif'", "Font.Style = []"};
  std::size_t at = 0;
  for (const char* line : defaults) {
    // Each search starts where the previous line was found, so the default lines must appear in
    // this order.
    std::size_t found = text.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << "\n" << text;
    // After a miss the position stays put, so the lines that follow are still checked.
    at = found == std::string::npos ? at : found;
  }
  // At default values neither Pitch nor Size is written.
  EXPECT_EQ(text.find("Font.Pitch"), std::string::npos);
  EXPECT_EQ(text.find("Font.Size"), std::string::npos);

  TFont* f = holder.Font();
  f->SetName("華康細圓體");
  f->SetHeight(12);
  f->SetCharset(charset::CHINESEBIG5_CHARSET);
  f->SetColor(0x00123456);
  f->SetStyle({fsBold, fsUnderline});
  f->SetPitch(fpVariable);
  text = fwtest::StreamText(holder);
  std::size_t name = text.find("Font.Name");
  std::size_t pitch = text.find("Font.Pitch = fpVariable");
  std::size_t style = text.find("Font.Style = [fsBold, fsUnderline]");
  EXPECT_NE(text.find("Font.Charset = CHINESEBIG5_CHARSET"), std::string::npos) << text;
  // A non-default Pitch is written after Name and before Style.
  EXPECT_LT(name, pitch);
  EXPECT_LT(pitch, style);
  EXPECT_NE(style, std::string::npos) << text;

  // RoundTrip writes the holder to bytes and reads them into a new holder, which must get every
  // changed attribute back.
  auto copy = fwtest::RoundTrip(holder);
  TFont* g = copy->Font();
  EXPECT_EQ(g->Name(), "華康細圓體");
  EXPECT_EQ(g->Height(), 12);
  EXPECT_EQ(g->Charset(), charset::CHINESEBIG5_CHARSET);
  EXPECT_EQ(g->Color(), 0x00123456u);
  EXPECT_EQ(g->Style(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(g->Pitch(), fpVariable);
}

}  // namespace
}  // namespace fw
