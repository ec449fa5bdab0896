// Contrast by relative luminance, and the nearest readable colour of a text
// on a background: known ratios, and every adjusted colour checked against
// a plain walk along the lightness.

#include "ui/text_contrast.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks ContrastRatio and RelativeLuminance against fixed figures, then uses ContrastRatio as the
// yardstick for ReadableOn. Adjusted colours must reach kReadableContrast, move the expected way
// in luminance and move no further than LeastStep finds necessary. Pairs that already read well
// must come back unchanged. A sweep over many pairs checks the minimum alone, and a last case
// checks the alpha channel. The cases share only these constants, so they can run in any order.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kDarkTable(0x35, 0x35, 0x35);  // a dark theme's button face
const QColor kDarkGreen(0, 0x40, 0);        // a custom table
const QColor kLightFace(0xEF, 0xEF, 0xEF);  // a light theme's button face

std::string Name(const QColor& c) { return c.name().toStdString(); }

TEST(TextContrast, RatiosOfKnownPairs) {
  // Black and white stand in both orders because the ratio must not depend on which colour is the
  // text: (1 + 0.05) / (0 + 0.05) = 21 either way.
  const struct {
    QColor a, b;
    double ratio;
  } cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kBlack, 21.0},
      {kRed, kRed, 1.0},
      {kBlack, kDarkTable, 1.712},
      {kNavy, kDarkTable, 1.305},
      {kMaroon, kDarkTable, 1.120},
      {kPurple, kDarkTable, 1.302},
      {kRed, kDarkGreen, 3.030},
      {kNavy, kDarkGreen, 1.321},
      {kWhite, kDarkGreen, 12.115},
      {kBlack, kLightFace, 18.263},
      {kRed, kLightFace, 3.477},
      {kWhite, QColor(0x76, 0x76, 0x76), 4.54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.a) + " on " + Name(c.b));
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
  }
  EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
}

// The least lightness step from the text's that reaches the minimum, by
// walking in small steps both ways.
double LeastStep(const QColor& text, const QColor& background) {
  const QColor hsl = text.toHsl();
  // Steps grow from 0, so the first hit is the least distance; 0.001 is finer than one 8-bit
  // level, about 0.004.
  for (int step = 0; step <= 1000; ++step) {
    for (int sign : {1, -1}) {
      const double l = hsl.lightnessF() + sign * step / 1000.0;
      if (l < 0 || l > 1) continue;
      // Qt gives greys a hue of -1; it is raised to 0, which changes nothing at zero saturation.
      const QColor c =
          QColor::fromHslF(std::max(0.0f, hsl.hslHueF()), hsl.hslSaturationF(), static_cast<float>(l));
      // Rebuilt from 8-bit channels, so that the contrast is measured on the rounded colour and
      // not on QColor's finer internal values.
      const QColor drawn(c.red(), c.green(), c.blue());
      if (ContrastRatio(drawn, background) >= kReadableContrast) return step / 1000.0;
    }
  }
  // No lightness difference can exceed 1, so 2 makes the caller's comparison fail when no step
  // reaches the minimum.
  return 2;
}

TEST(TextContrast, PoorPairsGetTheNearestReadableColourOfTheSameHue) {
  const struct {
    QColor text, background;
    bool lighter;
  } cases[] = {
      {kBlack, kDarkTable, true},     {kNavy, kDarkTable, true},
      {kMaroon, kDarkTable, true},    {kPurple, kDarkTable, true},
      {kRed, kDarkGreen, true},       {kNavy, kDarkGreen, true},
      {kMaroon, kDarkGreen, true},    {kWhite, kLightFace, false},
      {kRed, kLightFace, false},      {QColor(0, 0x80, 0), kLightFace, false},
      {kDarkTable, kDarkTable, true}, {QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.text) + " on " + Name(c.background));
    const QColor drawn = ReadableOn(c.text, c.background);
    SCOPED_TRACE("drawn " + Name(drawn));
    EXPECT_GE(ContrastRatio(drawn, c.background), kReadableContrast);
    // False means darker. Mid grey on itself goes that way because black on it reaches about 5.3,
    // white only about 3.95.
    EXPECT_EQ(RelativeLuminance(drawn) > RelativeLuminance(c.text), c.lighter);
    // No nearer colour of that hue would do.
    EXPECT_NEAR(std::abs(drawn.lightnessF() - c.text.lightnessF()), LeastStep(c.text, c.background), 0.01);
    // Greys have no hue to compare; for the others, rounding to 8 bits may shift it by a degree or
    // so.
    if (c.text.hslSaturation() > 0) {
      EXPECT_NEAR(drawn.hslHue(), c.text.hslHue(), 2);
    }
  }
}

TEST(TextContrast, ReadablePairsAreLeftAsTheyAre) {
  const struct {
    QColor text, background;
  } cases[] = {
      {kBlack, kWhite},
      {kWhite, kBlack},
      {kWhite, kDarkGreen},
      {kNavy, kLightFace},
      {kMaroon, kLightFace},
      {kPurple, kLightFace},
      {QColor(255, 255, 0), kDarkTable},
      {QColor(0x76, 0x76, 0x76), kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.text) + " on " + Name(c.background));
    // QColor's equality also compares the colour model, so the same shade returned as HSL would
    // fail here.
    EXPECT_EQ(ReadableOn(c.text, c.background), c.text);
  }
}

TEST(TextContrast, EveryBackgroundGetsAReadableText) {
  // A sweep of greys and hues, each pair of text and background.
  std::vector<QColor> colours;
  // Sixteen greys and 36 hues make 52 colours and 2704 pairs, including each colour on itself.
  for (int v = 0; v <= 255; v += 17) colours.emplace_back(v, v, v);
  for (int h = 0; h < 360; h += 30)
    for (float l : {0.2f, 0.5f, 0.8f}) colours.push_back(QColor::fromHslF(h / 360.0f, 1.0f, l).toRgb());
  for (const QColor& back : colours) {
    for (const QColor& text : colours) {
      const QColor drawn = ReadableOn(text, back);
      ASSERT_GE(ContrastRatio(drawn, back), kReadableContrast) << Name(text) << " on " << Name(back);
    }
  }
}

TEST(TextContrast, AlphaIsKept) {
  // Navy on this background has a ratio of only 1.305, so the alpha has to survive an actual
  // change of colour.
  QColor faint = kNavy;
  faint.setAlpha(120);
  EXPECT_EQ(ReadableOn(faint, kDarkTable).alpha(), 120);
}

}  // namespace
