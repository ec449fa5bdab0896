#pragma once
// The colour rule shared by the main window and the dialogs: the window's
// background is the table colour, and every label, panel and group box (in
// dialogs also every bitmap button) whose Tag is 1..4 takes the font colour
// of its class — 1 General, 2 Scoring, 3 Data, 4 Other. Other Tag values,
// card controls and plain buttons keep their colours. A font colour that
// would be hard to read on what is behind it is drawn in the nearest colour
// that is readable; the profile keeps the colour chosen.
//
// Colours are stored as 0x00BBGGRR; 0x8000000F and other values with the top
// bit set name a system colour (0x0F is the button face).

#include <QColor>
#include <cstdint>

class QWidget;
struct TConfigRec;

inline constexpr char kTagProperty[] = "Tag";
// Set to true on a dialog button that the colour rule recolours.
inline constexpr char kBitmapButtonProperty[] = "BitmapButton";

QColor ColorFromConfig(uint32_t value);
uint32_t ConfigFromColor(const QColor& color);
void SetTag(QWidget* w, int tag);
int TagOf(const QWidget* w);
// The colour drawn behind a widget's text: its own fill, else that of the
// nearest parent that fills its background, else the window's.
QColor BackdropOf(const QWidget* w);
// The text colour, or the nearest readable one on the widget's backdrop.
QColor ReadableOnBackdrop(const QWidget* w, const QColor& text);
void ApplyColourRule(QWidget* window, const TConfigRec& config, bool isDialog);
