#pragma once
// The program's icon, drawn rather than stored: a calendar page with a pine-green header and the
// character 日 built from bars, so that it needs no font and looks the same at every size.
//
//   DrawAppIcon(48)   // a 48 x 48 image with a transparent background
//   AppIcon()         // the window icon, 16 to 256 pixels
#include <QIcon>
#include <QImage>

namespace datecalc::ui {

QImage DrawAppIcon(int size);
QIcon AppIcon();

}  // namespace datecalc::ui
