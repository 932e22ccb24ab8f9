#pragma once
// Where the window goes when it is first shown: its wanted client size, shrunk to fit the screen's
// available area (never below its minimum), centred there. A window whose frame cannot fit with it
// even at its minimum keeps its client area on the available area (a screen without a window
// manager draws no frame), with as much of the title bar as there is room for above it.
//
//   PlaceWindow({680, 562}, {668, 485}, {4, 30, 4, 4}, {0, 0, 1920, 1040})
//       // {620, 252, 680, 562}: centred, the client area inside the frame
//   PlaceWindow({680, 562}, {668, 485}, {4, 30, 4, 4}, {0, 0, 960, 540})
//       // {140, 30, 680, 506}: shrunk to the available height
//   PlaceWindow({680, 562}, {668, 485}, {4, 30, 4, 4}, {0, 27, 960, 513})
//       // {140, 51, 680, 485}: no smaller than the minimum, the client area on the area
//
// Sizes and places are in device-independent pixels, as QScreen::availableGeometry gives them;
// `frame` is the window frame around the client area (title bar on top). Nothing fails: an empty
// available area places the window at its top-left corner with the least size that fits the rules.
#include <QMargins>
#include <QRect>
#include <QSize>

namespace datecalc::ui {

// The client area's geometry.
QRect PlaceWindow(QSize wanted, QSize minimum, QMargins frame, QRect available);

}  // namespace datecalc::ui
