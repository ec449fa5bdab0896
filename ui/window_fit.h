#pragma once
// Where a window may stand on a screen: a restored or reset main window, or
// a window opened beside it, always lies inside the screen's available area
// (the desktop's panels left out), frame included, at any scale factor.
//
// Window geometry is in logical pixels. A screen is given as its available
// area in device pixels with its device pixel ratio, so the logical room is
// what whole device pixels allow: a stored size from a session at another
// scale factor comes back no bigger than the screen now is.

#include <QMargins>
#include <QRect>
#include <QSize>

// The client rectangle (logical pixels) for a window that asks for `wanted`
// with the frame `frame` round it, on a screen whose available area is
// `availablePixels` at `pixelRatio`. The size is cut to the room and the
// place moved just enough to bring the framed window inside.
QRect FitWindowToScreen(const QRect& wanted, const QRect& availablePixels, double pixelRatio,
                        const QMargins& frame = {});

// The place for a window of `size` (frame included) beside the window whose
// frame is `beside`: right of it, else left, else below, else above, where
// the available area `available` (logical pixels) has room; with room
// nowhere, the place that covers the least of it.
QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& available);
