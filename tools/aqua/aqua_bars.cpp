// Scroll bars, scroll boxes, track bars, progress bars and splitters.
#include "tools/aqua/aqua_groups.h"
#include "tools/aqua/aqua_palette.h"
#include "tools/aqua/aqua_states.h"

namespace aqua {

namespace {

using namespace palette;

constexpr int kCell = 16;

// The track behind a scroll-bar part, so that its pictures are opaque: the bar does not paint its
// background first. Vertical parts have the track's edge lines left and right, horizontal ones
// top and bottom.
void PaintTrackUnder(TAquaCanvas& c, int left, int top, int w, int h, bool vertical) {
  c.Fill(TBox{left, top, left + w, top + h}, Hex(kTrack));
  if (vertical) {
    c.Fill(TBox{left, top, left + 1, top + h}, Hex(kTrackEdge));
    c.Fill(TBox{left + w - 1, top, left + w, top + h}, Hex(kTrackEdge));
  } else {
    c.Fill(TBox{left, top, left + w, top + 1}, Hex(kTrackEdge));
    c.Fill(TBox{left, top + h - 1, left + w, top + h}, Hex(kTrackEdge));
  }
}

// SCROLLARROWS.BMP: 16 x 16 arrow cells (up, down, left, right) in the five looks: a light gel
// with a dark-blue triangle, on the track.
TAquaCanvas PaintScrollArrows() {
  const TDirection directions[] = {TDirection::kUp, TDirection::kDown, TDirection::kLeft, TDirection::kRight};
  return PaintStates(4 * kCell, kCell, [&](TAquaCanvas& c, int top, TLook look) {
    for (int i = 0; i < 4; ++i) {
      const int left = i * kCell;
      PaintTrackUnder(c, left, top, kCell, kCell, i < 2);
      const TRoundRect shape = RoundRect(left + 1, top + 1, left + kCell - 1, top + kCell - 1, 3);
      PaintFace(c, shape, ControlFace(look == TLook::kFocused ? TLook::kNormal : look));
      const double drop = look == TLook::kPressed ? 0.5 : 0;
      const TRgba ink = Hex(look == TLook::kDisabled ? kDisabledBorder : look == TLook::kHot ? kAccentPressed : kGlyph);
      PaintArrow(c, directions[i], left + kCell / 2.0, top + kCell / 2.0 + drop, 7, ink);
    }
  });
}

// SCROLLSLIDER.png: the thumb, a rounded blue gel on the track; vertical pictures 16 x 20 in the
// left column, horizontal ones 20 x 16 beside them. Grip lines are a separate picture
// (SCROLLGRIP.png) so that stretching never smears them.
TAquaCanvas PaintSliders() {
  return PaintStates(36, 20, [](TAquaCanvas& c, int top, TLook look) {
    const TFace face = AccentFace(look == TLook::kFocused ? TLook::kNormal : look);
    PaintTrackUnder(c, 0, top, 16, 20, true);
    PaintFace(c, RoundRect(2, top + 1, 14, top + 19, 4), face);
    PaintTrackUnder(c, 16, top, 20, 16, false);
    PaintFace(c, RoundRect(17, top + 2, 35, top + 14, 4), face);
  });
}

TAquaCanvas PaintGrips() {
  TAquaCanvas c(16, 8);
  const TRgba light = Hex(0xFFFFFF, 0.75), dark = Hex(kAccentPressed, 0.45);
  for (int i = 0; i < 3; ++i) {
    c.Fill(TBox{1, 1 + 2 * i, 7, 2 + 2 * i}, light);  // vertical thumb: lines across
    c.Fill(TBox{1, 2 + 2 * i, 7, 3 + 2 * i}, dark);
    c.Fill(TBox{9 + 2 * i, 1, 10 + 2 * i, 7}, light);  // horizontal thumb: lines down
    c.Fill(TBox{10 + 2 * i, 1, 11 + 2 * i, 7}, dark);
  }
  return c;
}

// SCROLLTRACK.png: the track, 16 x 8 vertical (left) and 8 x 16 horizontal (right) in five looks;
// a pale channel with a 1-pixel edge on both long sides.
TAquaCanvas PaintTracks() {
  return PaintStates(24, 16, [](TAquaCanvas& c, int top, TLook look) {
    const std::uint32_t fill = look == TLook::kHot ? 0xE4EEF8 : look == TLook::kPressed ? 0xD3E4F4 : kTrack;
    c.Fill(TBox{0, top, 16, top + 8}, Hex(fill));
    c.Fill(TBox{0, top, 1, top + 8}, Hex(kTrackEdge));
    c.Fill(TBox{15, top, 16, top + 8}, Hex(kTrackEdge));
    c.Fill(TBox{16, top, 24, top + 16}, Hex(fill));
    c.Fill(TBox{16, top, 24, top + 1}, Hex(kTrackEdge));
    c.Fill(TBox{16, top + 15, 24, top + 16}, Hex(kTrackEdge));
  });
}

void AddScrollBar(se::TSeSkinSource& skin) {
  AddAlphaImage(skin, "SCROLLARROWS.BMP", PaintScrollArrows());
  AddAlphaImage(skin, "SCROLLSLIDER.png", PaintSliders());
  AddAlphaImage(skin, "SCROLLGRIP.png", PaintGrips());
  AddAlphaImage(skin, "SCROLLTRACK.png", PaintTracks());
  se::TSeSkinObject* bar = AddTopObject(skin, "ScrollBar", RECT{0, 0, 16, 100});
  bar->SetColor(ObjectColor(kTrack));
  // The track is opaque: nothing behind the bar needs painting first.
  bar->SetMasked(false);
  const char* arrows[] = {"TopButton", "BottomButton", "LeftButton", "RightButton"};
  for (int i = 0; i < 4; ++i) {
    AddStateGlyph(*bar, arrows[i], se::saNone, RECT{0, 0, kCell, kCell}, "SCROLLARROWS.BMP",
                  RECT{i * kCell, 0, (i + 1) * kCell, kCell});
  }
  se::TSeButtonObject* vert = AddStateFace(*bar, "VertSlider", se::saNone, RECT{0, 0, 16, 40}, "SCROLLSLIDER.png",
                                           RECT{0, 0, 16, 20}, RECT{0, 6, 0, 6});
  AddCentred(*vert, "Grip", se::saCenter, RECT{4, 16, 12, 24}, "SCROLLGRIP.png", RECT{0, 0, 8, 8});
  se::TSeButtonObject* horz = AddStateFace(*bar, "HorzSlider", se::saNone, RECT{0, 0, 40, 16}, "SCROLLSLIDER.png",
                                           RECT{16, 0, 36, 16}, RECT{6, 0, 6, 0}, 20);
  AddCentred(*horz, "Grip", se::saCenter, RECT{16, 4, 24, 12}, "SCROLLGRIP.png", RECT{8, 0, 16, 8});
  AddStateFace(*bar, "VertFrame", se::saNone, RECT{0, 0, 16, 60}, "SCROLLTRACK.png", RECT{0, 0, 16, 8}, {}, 16);
  AddStateFace(*bar, "HorzFrame", se::saNone, RECT{0, 0, 60, 16}, "SCROLLTRACK.png", RECT{16, 0, 24, 16});
}

// FRAME.png: a thin field border with a see-through middle (scroll boxes, frames).
TAquaCanvas PaintThinFrame() {
  TAquaCanvas c(8, 8);
  c.Fill(Ring(TBox{0, 0, 8, 8}, TBox{1, 1, 7, 7}), Hex(kFieldBorder));
  return c;
}

// TRACKBAR.png: grooves (horizontal 16 x 6 at the top left, vertical 6 x 16 beside it) and
// thumbs in five looks below them (horizontal 11 x 18, vertical 18 x 11).
TAquaCanvas PaintTrackBar() {
  TAquaCanvas c(29, 16 + 5 * 18);
  PaintFace(c, RoundRect(0, 0, 16, 6, 3), TFace{Hex(0xC9D2DC), Hex(0xE9EDF1), Hex(0x9AA5B1), 0});
  PaintFace(c, RoundRect(16, 0, 22, 16, 3), TFace{Hex(0xC9D2DC), Hex(0xE9EDF1), Hex(0x9AA5B1), 0});
  for (TLook look : kLooks) {
    const int top = 16 + static_cast<int>(look) * 18;
    const TFace face = AccentFace(look == TLook::kFocused ? TLook::kHot : look);
    PaintFace(c, RoundRect(0, top, 11, top + 18, 4), face);
    PaintFace(c, RoundRect(11, top + 3, 29, top + 14, 4), face);
  }
  return c;
}

// PROGRESS.png: a sunken rounded frame (12 x 12) and the blue glossy fill, horizontal (8 x 12) and
// vertical (12 x 8).
TAquaCanvas PaintProgress() {
  TAquaCanvas c(32, 12);
  const TRoundRect frame = RoundRect(0, 0, 12, 12, 3);
  c.Fill(frame, Hex(kFieldBorder));
  c.Fill(frame.Inset(1), TGradient(1, 11, {{0, Hex(0xDDE3EA)}, {0.3, Hex(0xF3F5F8)}, {1, Hex(0xFFFFFF)}}));
  c.Fill(TBox{12, 0, 20, 12},
         TGradient(0, 12, {{0, Hex(0x8CC8F4)}, {0.5, Hex(kAccentHot)}, {0.52, Hex(kAccent)}, {1, Hex(0x3C93DA)}}));
  c.Fill(TBox{12, 0, 20, 1}, Hex(0xFFFFFF, 0.5));
  c.Fill(
      TBox{20, 0, 32, 8},
      TGradient(20, 32, {{0, Hex(0x8CC8F4)}, {0.5, Hex(kAccentHot)}, {0.52, Hex(kAccent)}, {1, Hex(0x3C93DA)}}, true));
  return c;
}

// SPLITTER.png: one raised dot, small enough for splitters of either direction.
TAquaCanvas PaintSplitterGrip() {
  TAquaCanvas c(4, 4);
  c.Fill(TCircle{2, 2, 1.4}, Hex(0x8D99A6));
  c.Fill(TCircle{1.6, 1.6, 0.7}, Hex(0xFFFFFF, 0.7));
  return c;
}

}  // namespace

void AddBars(se::TSeSkinSource& skin) {
  AddScrollBar(skin);

  AddAlphaImage(skin, "FRAME.png", PaintThinFrame());
  se::TSeSkinObject* box = AddTopObject(skin, "ScrollBox", RECT{0, 0, 100, 100});
  box->SetColor(ObjectColor(kWindow));
  AddPicture(*box, "Frame", se::saClient, RECT{0, 0, 100, 100}, "FRAME.png", RECT{0, 0, 8, 8}, RECT{1, 1, 1, 1});

  AddAlphaImage(skin, "TRACKBAR.png", PaintTrackBar());
  se::TSeSkinObject* track = AddTopObject(skin, "TrackBar", RECT{0, 0, 100, 24});
  track->SetColor(ObjectColor(kWindow));
  AddPicture(*track, "TrackHorz", se::saNone, RECT{0, 9, 100, 15}, "TRACKBAR.png", RECT{0, 0, 16, 6}, RECT{4, 0, 4, 0});
  AddPicture(*track, "TrackVert", se::saNone, RECT{9, 0, 15, 100}, "TRACKBAR.png", RECT{16, 0, 22, 16},
             RECT{0, 4, 0, 4});
  AddStateFace(*track, "ThumbHorz", se::saNone, RECT{0, 0, 11, 18}, "TRACKBAR.png", RECT{0, 16, 11, 34});
  AddStateFace(*track, "ThumbVert", se::saNone, RECT{0, 0, 18, 11}, "TRACKBAR.png", RECT{11, 19, 29, 30}, {}, 18);

  AddAlphaImage(skin, "PROGRESS.png", PaintProgress());
  se::TSeSkinObject* progress = AddTopObject(skin, "ProgressBar", RECT{0, 0, 150, 18});
  progress->SetColor(ObjectColor(kWindow));
  AddPicture(*progress, "Frame", se::saClient, RECT{0, 0, 150, 18}, "PROGRESS.png", RECT{0, 0, 12, 12},
             RECT{4, 4, 4, 4});
  AddPicture(*progress, "BarHorz", se::saNone, RECT{0, 0, 60, 14}, "PROGRESS.png", RECT{12, 0, 20, 12});
  AddPicture(*progress, "BarVert", se::saNone, RECT{0, 0, 14, 60}, "PROGRESS.png", RECT{20, 0, 32, 8});

  AddAlphaImage(skin, "SPLITTER.png", PaintSplitterGrip());
  se::TSeSkinObject* splitter = AddTopObject(skin, "Splitter", RECT{0, 0, 100, 6});
  splitter->SetColor(ObjectColor(kWindow));
  splitter->SetDrawIfOwner(true);
  AddCentred(*splitter, "Grip", se::saClient, RECT{0, 0, 100, 6}, "SPLITTER.png", RECT{0, 0, 4, 4});
}

}  // namespace aqua
