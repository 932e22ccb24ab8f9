#include "ui/MonthView.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/AlmanacTip.h"
#include "app/Holidays.h"
#include "ui/QtBridge.h"

namespace datecalc::ui {
namespace {

// Weekends and days off, make-up working days, festivals and terms, today's frame, the selection.
const QColor kRestColour(0xc0, 0x1f, 0x2f);
const QColor kMakeUpColour(0x1f, 0x5a, 0x9e);
const QColor kSpecialColour(0x2f, 0x6b, 0x3e);
const QColor kAnniversaryColour(0xd6, 0x33, 0x84);  // the dot of a kept anniversary
const QColor kFullMoonColour(0xf2, 0xc9, 0x4c);      // the disc marking the day of the full moon
const QColor kFullMoonEdgeColour(0xa8, 0x82, 0x1c);
const QColor kTodayColour(0xd9, 0x7a, 0x00);
const QColor kSelectedColour(0xd5, 0xe6, 0xcf);
const QColor kYellowPathColour(0xb0, 0x70, 0x60);  // the small dot of a 黄道 day (赭: apart from the moon's gold)

constexpr int kCellPadding = 4;

QToolButton* MakeArrow(QWidget* parent, const char* name, const QString& arrow, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(arrow);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // the keys stay with the days
    return button;
}

QString Q(std::u16string_view text) { return ToQString(text); }

}  // namespace

TMonthView::TMonthView(TDayFactsSource facts, QWidget* parent) : QCalendarWidget(parent), facts_(facts) {
    setObjectName(QStringLiteral("MonthView"));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    setGridVisible(false);
    setNavigationBarVisible(false);  // replaced by the header below
    setDateRange(QDate(kMinYear, 1, 1), QDate(kMaxYear, 12, 31));
    today_ = QDate::currentDate();

    // Weekday heads: Saturday and Sunday in the colour of rest days.
    QTextCharFormat weekend;
    weekend.setForeground(kRestColour);
    setWeekdayTextFormat(Qt::Saturday, weekend);
    setWeekdayTextFormat(Qt::Sunday, weekend);

    // The header: the year and month buttons around the title and the lunar years.
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("MonthHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(4, 4, 4, 2);
    PreviousYearButton = MakeArrow(header, "PreviousYear", QStringLiteral("«"), QStringLiteral("上一年"));
    PreviousMonthButton = MakeArrow(header, "PreviousMonth", QStringLiteral("‹"), QStringLiteral("上个月"));
    NextMonthButton = MakeArrow(header, "NextMonth", QStringLiteral("›"), QStringLiteral("下个月"));
    NextYearButton = MakeArrow(header, "NextYear", QStringLiteral("»"), QStringLiteral("下一年"));
    title_ = new QLabel(header);
    title_->setObjectName(QStringLiteral("MonthTitle"));
    QFont titleFont = font();
    titleFont.setBold(true);
    title_->setFont(titleFont);
    lunarYears_ = new QLabel(header);
    lunarYears_->setObjectName(QStringLiteral("LunarYears"));
    notice_ = new QLabel(header);
    notice_->setObjectName(QStringLiteral("MonthNotice"));
    notice_->setWordWrap(true);  // a long line must not widen the drop-down
    notice_->setVisible(false);
    for (QLabel* label : {title_, lunarYears_, notice_}) label->setAlignment(Qt::AlignCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(title_);
    titles->addWidget(lunarYears_);
    titles->addWidget(notice_);
    row->addWidget(PreviousYearButton);
    row->addWidget(PreviousMonthButton);
    row->addLayout(titles, 1);
    row->addWidget(NextMonthButton);
    row->addWidget(NextYearButton);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("HolidayNote"));
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
    note_->hide();
    if (auto* column = qobject_cast<QVBoxLayout*>(layout())) {
        column->insertWidget(0, header);
        column->addWidget(note_);
    }

    connect(PreviousYearButton, &QToolButton::clicked, this, &QCalendarWidget::showPreviousYear);
    connect(PreviousMonthButton, &QToolButton::clicked, this, &QCalendarWidget::showPreviousMonth);
    connect(NextMonthButton, &QToolButton::clicked, this, &QCalendarWidget::showNextMonth);
    connect(NextYearButton, &QToolButton::clicked, this, &QCalendarWidget::showNextYear);
    connect(this, &QCalendarWidget::currentPageChanged, this, &TMonthView::ShowPage);
    // The almanac can be hidden from the calendar's context menu.
    ShowAlmanacAction = new QAction(QStringLiteral("显示老黄历（民俗参考）"), this);
    ShowAlmanacAction->setObjectName(QStringLiteral("ShowAlmanac"));
    ShowAlmanacAction->setCheckable(true);
    ShowAlmanacAction->setChecked(true);
    addAction(ShowAlmanacAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(ShowAlmanacAction, &QAction::toggled, this, &TMonthView::SetAlmanacShown);

    Grid = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    if (Grid != nullptr) Grid->installEventFilter(this);
    FitRows();
    ShowPage(yearShown(), monthShown());
    ShowNotice();
}

// The weekday heads take one line; the six weeks share the rest.
void TMonthView::FitRows() {
    if (Grid == nullptr) return;
    QHeaderView* rows = Grid->verticalHeader();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(0, QHeaderView::Fixed);
    rows->resizeSection(0, HeadsHeight());
}

// The drop-down lies wholly on the screen's available area (Qt's placement can overhang its right
// edge by a pixel, more when the picker stands near the edge).
void TMonthView::KeepOnScreen() {
    QWidget* popup = window();
    if (popup == this || popup->screen() == nullptr) return;
    const QRect area = popup->screen()->availableGeometry();
    const QRect frame = popup->frameGeometry();
    const int x = std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y()) popup->move(popup->pos() + QPoint(x - frame.x(), y - frame.y()));
}

// Weeks start on Monday whatever the locale says (a locale change resets the first day).
bool TMonthView::event(QEvent* e) {
    const bool handled = QCalendarWidget::event(e);
    if (e->type() == QEvent::Show) {
        openedOn_ = selectedDate();
        KeepOnScreen();
    }
    if (e->type() == QEvent::LocaleChange || e->type() == QEvent::FontChange) {
        setFirstDayOfWeek(Qt::Monday);
        FitRows();
    }
    return handled;
}

void TMonthView::SetToday(const QDate& today) {
    today_ = today;
    ShowNotice();
    updateCells();
}

void TMonthView::ShowNotice() {
    const TText notice =
        today_.isValid() ? MissingArrangementNotice(DayNumberFromCivil(today_.year(), today_.month(), today_.day()), *CurrentHolidays())
                         : TText();
    notice_->setText(Q(notice));
    notice_->setVisible(!notice.empty());
}

TMonthCell TMonthView::CellAt(const QDate& date) const {
    TMonthCell cell = MonthCell(DayNumberFromCivil(date.year(), date.month(), date.day()), facts_);
    cell.InMonth = date.year() == yearShown() && date.month() == monthShown();
    return cell;
}

QString TMonthView::HeaderTitle() const { return title_->text(); }
QString TMonthView::HeaderLunarYears() const { return lunarYears_->text(); }
QString TMonthView::HeaderNotice() const { return notice_->isHidden() ? QString() : notice_->text(); }

void TMonthView::SetMarkedDays(TMarkedDays source) {
    markedDays_ = std::move(source);
    ShowPage(yearShown(), monthShown());
    updateCells();
}

QString TMonthView::MarkedNames(const QDate& date) const {
    const auto found = marked_.find(DayNumberFromCivil(date.year(), date.month(), date.day()));
    return found == marked_.end() ? QString() : Q(found->second);
}

// The six weeks a page can show: from a week before the month to two weeks after it.
void TMonthView::MarkPage() {
    marked_.clear();
    if (!markedDays_) return;
    const QDate first(yearShown(), monthShown(), 1);
    const std::int64_t from = std::max<std::int64_t>(kMinDayNumber, DayNumberFromCivil(first.year(), first.month(), 1) - 7);
    const std::int64_t to = std::min<std::int64_t>(kMaxDayNumber, from + 7 + 31 + 14);
    marked_ = markedDays_(from, to);
}

void TMonthView::ShowPage(int year, int month) {
    MarkPage();
    const TMonthSheet sheet = MonthSheet(year, month, facts_);
    ShowAlmanacTips(sheet);
    title_->setText(Q(sheet.Title));
    lunarYears_->setText(Q(sheet.LunarYears));
    TText note = sheet.Note;
    const TText holidayData = HolidayDataNote(*CurrentHolidays());
    if (!note.empty() && !holidayData.empty()) note.push_back(u'\n');
    note.append(holidayData);
    note_->setText(Q(note));
    const bool resized = note_->isHidden() != note.empty();
    note_->setVisible(!note.empty());
    updateGeometry();
    // An open drop-down grows or shrinks with the note rather than squeezing the days.
    if (QWidget* popup = window(); resized && popup != this && popup->isVisible()) {
        popup->adjustSize();
        KeepOnScreen();
    }
}

QString TMonthView::HolidayNote() const { return note_->text(); }

// Each day of the page carries as its tooltip the names of the kept anniversaries on it, then its
// almanac (值神, 建除, 宜/忌); the formats of other pages are dropped, so they do not pile up.
void TMonthView::ShowAlmanacTips(const TMonthSheet& sheet) {
    setDateTextFormat(QDate(), QTextCharFormat());
    for (const TMonthCell& cell : sheet.Cells) {
        const TDateParts parts = CivilFromDayNumber(cell.DayNumber);
        TText tip;
        if (const auto found = marked_.find(cell.DayNumber); found != marked_.end()) tip = found->second;
        if (almanacShown_) {
            if (!tip.empty()) tip.push_back(u'\n');
            tip.append(AlmanacTipOf(cell.DayNumber).Text);
        }
        if (tip.empty()) continue;
        QTextCharFormat format;
        format.setToolTip(Q(tip));
        setDateTextFormat(QDate(parts.Year, parts.Month, parts.Day), format);
    }
}

void TMonthView::SetAlmanacShown(bool shown) {
    almanacShown_ = shown;
    ShowPage(yearShown(), monthShown());
    updateCells();
}

QString TMonthView::AlmanacTip(const QDate& date) const { return dateTextFormat(date).toolTip(); }

// Wide enough for three Chinese characters (龙抬头, 闰四月) with room, tall enough for the day and
// the line below it.
QSize TMonthView::CellSize() const {
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(QStringLiteral("龙抬头")) + 3 * kCellPadding;
    const int height = 2 * metrics.lineSpacing() + 2 * kCellPadding;
    return {width, height};
}

int TMonthView::HeadsHeight() const { return QFontMetrics(font()).lineSpacing() + 2 * kCellPadding; }

QSize TMonthView::sizeHint() const { return minimumSizeHint(); }

QSize TMonthView::minimumSizeHint() const {
    const QSize cell = CellSize();
    const int header = layout() != nullptr && layout()->itemAt(0) != nullptr ? layout()->itemAt(0)->sizeHint().height() : 0;
    const int width = 7 * cell.width() + 4;
    const int note = note_ != nullptr && !note_->isHidden() ? note_->heightForWidth(width) : 0;
    // The weekday heads, six weeks and the note.
    return {width, header + HeadsHeight() + 6 * cell.height() + 4 + std::max(note, 0)};
}

void TMonthView::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    const TMonthCell cell = CellAt(date);
    const QPalette& colours = palette();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect box = rect.adjusted(1, 1, -1, -1);
    if (date == selectedDate()) painter->fillRect(box, kSelectedColour);
    if (date == today_) {
        painter->setPen(QPen(kTodayColour, 2));
        painter->drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 3, 3);
    }

    QColor dayColour = colours.color(QPalette::Text);
    if (cell.Rest) dayColour = kRestColour;
    if (cell.MakeUp) dayColour = kMakeUpColour;
    QColor belowColour = cell.Special ? kSpecialColour : colours.color(QPalette::Text);
    if (!cell.InMonth) {
        dayColour.setAlpha(110);
        belowColour.setAlpha(110);
    }

    if (cell.FullMoon) {
        // The full moon (望): a pale disc centred in the cell, behind the day and the text below it.
        const qreal side = std::max(0.0, std::min(box.width(), box.height()) - 2.0 * kCellPadding);
        QColor moonColour = kFullMoonColour;
        moonColour.setAlpha(cell.InMonth ? 140 : 60);
        QColor edgeColour = kFullMoonEdgeColour;
        if (!cell.InMonth) edgeColour.setAlpha(110);
        painter->setPen(QPen(edgeColour, 1));
        painter->setBrush(moonColour);
        painter->drawEllipse(QRectF(box).center(), side / 2, side / 2);
    }
    const QRect inner = box.adjusted(kCellPadding, kCellPadding / 2, -kCellPadding, -kCellPadding / 2);
    const int half = inner.height() / 2;
    QFont dayFont = font();
    dayFont.setBold(true);
    painter->setFont(dayFont);
    painter->setPen(dayColour);
    painter->drawText(QRect(inner.left(), inner.top(), inner.width(), half), Qt::AlignCenter, QString::number(cell.Day));
    painter->setFont(font());
    painter->setPen(belowColour);
    painter->drawText(QRect(inner.left(), inner.top() + half, inner.width(), inner.height() - half), Qt::AlignCenter,
                      Q(cell.Below));

    if (marked_.count(DayNumberFromCivil(date.year(), date.month(), date.day())) != 0) {
        QColor dot = kAnniversaryColour;
        if (!cell.InMonth) dot.setAlpha(110);
        painter->setPen(Qt::NoPen);
        painter->setBrush(dot);
        painter->drawEllipse(QRectF(box.left() + 3, box.top() + 3, 6, 6));
    }
    if (!cell.Mark.empty()) {
        QFont markFont = font();
        markFont.setPixelSize(std::max(10, font().pixelSize() * 3 / 4));
        const int side = QFontMetrics(markFont).height();
        const QRect badge(box.right() - side - 1, box.top() + 1, side, side);
        QColor badgeColour = cell.MakeUp ? kMakeUpColour : kRestColour;
        if (!cell.InMonth) badgeColour.setAlpha(110);
        painter->setPen(Qt::NoPen);
        painter->setBrush(badgeColour);
        painter->drawRoundedRect(badge, 2, 2);
        painter->setFont(markFont);
        painter->setPen(Qt::white);
        painter->drawText(badge, Qt::AlignCenter, Q(cell.Mark));
    }
    if (almanacShown_ && IsYellowPathDay(cell.DayNumber)) {  // 黄道: a small dot in the lower left corner
        QColor dot = kYellowPathColour;
        if (!cell.InMonth) dot.setAlpha(110);
        painter->setPen(Qt::NoPen);
        painter->setBrush(dot);
        painter->drawEllipse(QPointF(box.left() + 4.0, box.bottom() - 4.0), 2.0, 2.0);
    }
    painter->restore();
}

// Page Up and Page Down with Shift or Ctrl move the selection by a year; Esc puts back the day the
// calendar opened on before the drop-down closes; the rest is the calendar's own.
bool TMonthView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cancel) && openedOn_.isValid()) {
            setSelectedDate(openedOn_);
            return false;  // on to the drop-down, which closes
        }
        const bool pageKey = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
        if (pageKey && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0) {
            const QDate moved = selectedDate().addYears(key->key() == Qt::Key_PageUp ? -1 : 1);
            if (moved.isValid() && moved >= minimumDate() && moved <= maximumDate()) {
                setSelectedDate(moved);
                setCurrentPage(moved.year(), moved.month());
            }
            return true;
        }
    }
    return QCalendarWidget::eventFilter(watched, event);
}

}  // namespace datecalc::ui
