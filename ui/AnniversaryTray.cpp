#include "ui/AnniversaryTray.h"

#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "core/DateTime.h"
#include "ui/AppIcon.h"
#include "ui/QtBridge.h"

namespace datecalc::ui {
namespace {

constexpr std::int64_t kDayMilliseconds = 86'400'000;
constexpr std::int64_t kNineOClock = 9 * 3'600'000;

// "妈妈生日 还有3天（2026-09-25）", "妈妈生日 今天"
TText ShortLine(const TUpcoming& u, std::int64_t today) {
    TText line(u.Entry->Line.Label());
    if (!u.Next) return line;
    if (u.DaysLeft == 0) return line.append(u" 今天");
    line.append(u" 还有");
    AppendInt(line, u.DaysLeft);
    line.append(u"天（");
    AppendIsoDate(line, CivilFromDayNumber(today + u.DaysLeft));
    return line.append(u"）");
}

TAnniversaryList KeptList() { return LoadAnniversaryFile(AnniversaryFilePath(), SystemFileSteps()).List; }

}  // namespace

TText TrayToolTip(const TAnniversaryList& list, std::int64_t today) {
    TText tip(u"纪念日");
    const std::vector<TUpcoming> next = UpcomingOf(list, today);
    for (std::size_t k = 0; k < next.size() && k < 3; ++k) {
        if (next[k].Next) tip.append(u"\n").append(ShortLine(next[k], today));
    }
    return tip;
}

std::int64_t MillisecondsToNineOClock(TDateTime now) {
    const TTimeParts t = SplitTime(now);
    const std::int64_t sinceMidnight = ((t.Hour * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond;
    const std::int64_t left = kNineOClock - sinceMidnight;
    return left > 0 ? left : left + kDayMilliseconds;
}

TAnniversaryTray::TAnniversaryTray(const TClock& clock, QWidget* window) : QObject(window), clock_(clock), window_(window) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    icon_ = new QSystemTrayIcon(AppIcon(), this);
    connect(icon_, &QSystemTrayIcon::activated, this, [this] {
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
    });
    icon_->show();
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        Remind();
        ArmTimer();
    });
    Remind();
    ArmTimer();
}

void TAnniversaryTray::ArmTimer() {
    timer_->start(static_cast<int>(std::min<std::int64_t>(MillisecondsToNineOClock(NowDateTime(clock_)), kDayMilliseconds)));
}

void TAnniversaryTray::Remind() {
    if (icon_ == nullptr) return;
    const TAnniversaryList list = KeptList();
    const std::int64_t today = DayNumberOf(Today(clock_));
    icon_->setToolTip(ToQString(TrayToolTip(list, today)));
    TText due;
    for (const TUpcoming& u : DueOf(list, today, std::nullopt)) due.append(due.empty() ? u"" : u"\n").append(ShortLine(u, today));
    if (!due.empty()) icon_->showMessage(QStringLiteral("纪念日提醒"), ToQString(due));
}

}  // namespace datecalc::ui
