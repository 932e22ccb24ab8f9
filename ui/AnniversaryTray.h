#pragma once
// The kept anniversaries in the desktop's tray (QSystemTrayIcon), where the desktop has one: the
// icon's tooltip names the next three, a notification names those due (today or within their 提前
// days) when the program starts and at 09:00 each day while it runs, and a click on the icon brings
// the window forward. Where there is no tray (the offscreen platform, a desktop without one) nothing
// is made: the line in the result area at start is the reminder.
//
//   TrayToolTip(list, DayNumberFromCivil(2026, 9, 22))
//       // u"纪念日\n妈妈生日 还有3天（2026-09-25）\n结婚纪念日 还有223天（2027-05-03）"
//   MillisecondsToNineOClock(MakeDateTime(2026, 9, 22, 8, 30, 0, 0))   // 1'800'000
//
// Error policy: nothing throws; a list that cannot be read shows no entries.
#include <QObject>
#include <cstdint>

#include "app/AnniversaryList.h"
#include "core/Clock.h"

class QSystemTrayIcon;
class QTimer;
class QWidget;

namespace datecalc::ui {

TText TrayToolTip(const TAnniversaryList& list, std::int64_t today);
// The milliseconds from `now` (local time) to the next 09:00, 24 hours when it is 09:00 exactly.
std::int64_t MillisecondsToNineOClock(TDateTime now);

class TAnniversaryTray final : public QObject {
    Q_OBJECT

public:
    TAnniversaryTray(const TClock& clock, QWidget* window);
    // Null where the desktop has no tray.
    QSystemTrayIcon* Icon() const { return icon_; }
    // Reads the list again: the tooltip, and a notification of what is due.
    void Remind();

private:
    void ArmTimer();

    const TClock& clock_;
    QWidget* window_;
    QSystemTrayIcon* icon_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace datecalc::ui
