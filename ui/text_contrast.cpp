#include "ui/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour as it is drawn: 8 bits a channel.
QColor Opaque8(const QColor& c) { return QColor(c.red(), c.green(), c.blue()); }

QColor WithLightness(const QColor& hsl, double lightness) {
  return Opaque8(QColor::fromHslF(std::max(0.0f, hsl.hslHueF()), hsl.hslSaturationF(),
                                  static_cast<float>(std::clamp(lightness, 0.0, 1.0))));
}

struct TCandidate {
  QColor colour;
  double step;  // how far the lightness moved
  bool reaches;
};

// Each channel grows with the lightness at a fixed hue and saturation, so
// the luminance does too, and the least step that reaches the minimum can
// be found by halving.
TCandidate NearestTowards(const QColor& hsl, double target, const QColor& background, double minimum) {
  const double start = hsl.lightnessF();
  const QColor end = WithLightness(hsl, target);
  if (ContrastRatio(end, background) < minimum) return {end, std::abs(target - start), false};
  double near = start;
  double far = target;
  for (int i = 0; i < 40; ++i) {
    const double mid = (near + far) / 2;
    (ContrastRatio(WithLightness(hsl, mid), background) >= minimum ? far : near) = mid;
  }
  return {WithLightness(hsl, far), std::abs(far - start), true};
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor c = colour.toRgb();
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsReadable(const QColor& text, const QColor& background, double minimum) {
  return ContrastRatio(text, background) >= minimum;
}

QColor ReadableOn(const QColor& text, const QColor& background, double minimum) {
  if (IsReadable(text, background, minimum)) return text;
  const QColor hsl = Opaque8(text).toHsl();
  const TCandidate lighter = NearestTowards(hsl, 1.0, background, minimum);
  const TCandidate darker = NearestTowards(hsl, 0.0, background, minimum);
  const TCandidate* best = &lighter;
  if (!lighter.reaches || (darker.reaches && darker.step < lighter.step)) best = &darker;
  // No colour reaches a minimum above what black or white give: the one of
  // the two with more contrast is the best there is.
  if (!best->reaches) {
    best = ContrastRatio(lighter.colour, background) >= ContrastRatio(darker.colour, background) ? &lighter
                                                                                                 : &darker;
  }
  QColor result = best->colour;
  result.setAlpha(text.alpha());
  return result;
}
