#include "ui/Placement.h"

#include <algorithm>

namespace datecalc::ui {
namespace {

// One axis: the client length and the frame's start, given the room along it.
struct TSpan {
    int Start;   // of the frame
    int Length;  // of the client area
};

TSpan PlaceSpan(int wanted, int minimum, int frameBefore, int frameAfter, int roomStart, int roomLength) {
    const int fits = roomLength - frameBefore - frameAfter;
    const int length = std::max(minimum, std::min(wanted, fits));
    const int outer = length + frameBefore + frameAfter;
    if (outer <= roomLength) return {roomStart + (roomLength - outer) / 2, length};
    // Too tall for the frame too: the client area keeps to the room (without a window manager there
    // is no frame), its frame as far on it as the rest allows.
    if (length + frameAfter <= roomLength) return {roomStart + roomLength - frameAfter - length - frameBefore, length};
    return {roomStart, length};
}

}  // namespace

QRect PlaceWindow(QSize wanted, QSize minimum, QMargins frame, QRect available) {
    const TSpan x = PlaceSpan(wanted.width(), minimum.width(), frame.left(), frame.right(), available.x(),
                              available.width());
    const TSpan y = PlaceSpan(wanted.height(), minimum.height(), frame.top(), frame.bottom(), available.y(),
                              available.height());
    return {x.Start + frame.left(), y.Start + frame.top(), x.Length, y.Length};
}

}  // namespace datecalc::ui
