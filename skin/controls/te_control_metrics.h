// The platform's frame metrics and caption fonts as the form skinner uses them, read at start-up
// and again when the platform's look changes.
#pragma once

namespace fw {
class TFont;
}

namespace te {

extern int DefaultBorderWidth;
extern int DefaultCaptionHeight;
extern int DefaultToolCaptionHeight;
extern int DefaultButtonWidth;
extern int DefaultButtonHeight;

// Reads the five metrics above.
void ReadControlMetrics();
// The caption and small-caption fonts, read from the platform's non-client metrics (made on first
// use).
fw::TFont& CaptionFont();
fw::TFont& SmCaptionFont();
void ReadCaptionFonts();
void FreeCaptionFonts();

}  // namespace te
