#include "ui/QtBridge.h"

namespace datecalc::ui {

QDate ToQDate(TDateTime value) {
    const TDateParts d = SplitDate(value);
    return QDate(d.Year, d.Month, d.Day);
}

TDateTime FromQDate(const QDate& date) { return MakeDate(date.year(), date.month(), date.day()); }

QTime ToQTime(TDateTime value) {
    const TTimeParts t = SplitTime(value);
    return QTime(t.Hour, t.Minute, t.Second, t.Millisecond);
}

TDateTime FromQTime(const QTime& time) {
    return static_cast<double>(time.msecsSinceStartOfDay()) / static_cast<double>(kMsPerDay);
}

}  // namespace datecalc::ui
