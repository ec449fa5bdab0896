#pragma once
// Readable text: the contrast of two colours by relative luminance (the
// ratio a text needs against what is behind it to be read by everyone), and
// the nearest colour of a text that reaches it on a given background.

#include <QColor>

// The least contrast a text is drawn with: 4.5 to 1.
inline constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white, from the linearised sRGB channels.
double RelativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours to 21 for black
// on white, whichever is the text.
double ContrastRatio(const QColor& a, const QColor& b);
bool IsReadable(const QColor& text, const QColor& background, double minimum = kReadableContrast);
// The text colour itself when it is readable on the background; otherwise
// the colour of the same hue and saturation whose lightness is nearest to
// the text's and which reaches the minimum (lighter or darker, whichever
// needs the smaller step). Alpha is kept.
QColor ReadableOn(const QColor& text, const QColor& background, double minimum = kReadableContrast);
