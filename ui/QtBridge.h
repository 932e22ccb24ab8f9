#pragma once
// Conversions between the window's Qt values and the UTF-16 texts and date-time values of app/.
//
//   ToQString(u"计  算")                  // QString of the same two characters and blanks
//   ToText(QStringLiteral("20200523"))    // u"20200523"
//   ToQDate(43974.75)                     // QDate(2020, 5, 23)
//   FromQDate(QDate(2020, 5, 23))         // 43974
//   FromQTime(QTime(18, 0))               // 0.75
//   ToQTime(43974.75)                     // QTime(18, 0)
#include <QDate>
#include <QString>
#include <QTime>
#include <string_view>

#include "core/DateTime.h"

namespace datecalc::ui {

// Both sides are UTF-16, so the conversions copy code units unchanged.
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline TText ToText(const QString& text) {
    return TText(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

// The date part of a value; the pickers cover the years 1 to 9999.
QDate ToQDate(TDateTime value);
TDateTime FromQDate(const QDate& date);  // the date at 00:00

// The time-of-day part of a value, to the millisecond.
QTime ToQTime(TDateTime value);
TDateTime FromQTime(const QTime& time);  // a fraction of a day in [0, 1)

}  // namespace datecalc::ui
