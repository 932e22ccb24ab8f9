#include "ui/Unit_main.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextOption>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <new>
#include <initializer_list>

#include "app/AnniversaryList.h"
#include "app/AnniversaryQuestion.h"
#include "app/Catalogue.h"
#include "app/Dispatcher.h"
#include "app/LineList.h"
#include "app/Params.h"
#include "app/Holidays.h"
#include "app/Press.h"
#include "app/Question.h"
#include "app/ResultArea.h"
#include "app/RowEvents.h"
#include "app/SaveFile.h"
#include "core/Failure.h"
#include "ui/AnniversaryDialog.h"
#include "ui/AnniversaryTray.h"
#include "ui/AppIcon.h"
#include "ui/Controls.h"
#include "ui/MakerWebAddress.h"
#include "ui/MonthView.h"
#include "ui/Placement.h"
#include "ui/QtBridge.h"
#include "ui/SkinData.h"

namespace datecalc::ui {
namespace {

constexpr int kClientWidth = 680;
constexpr int kClientHeight = 562;
constexpr int kFontPixelHeight = 16;
constexpr int kLeastGridPixelHeight = 12;  // the smallest font a month grid shrinks to

const char16_t kCaption[] = u"青松白鹤大全日期计算器";
const char16_t kStatusText1[] = u"本软件由青松白鹤软件工作室设计,专业定做各类软件";
const char16_t kStatusText2Tail[] = u"推荐客户可提成";  // after the address and two blanks
const char16_t kAskFreeSoftware[] = u"需要查看官方网站有没有更多免费软件吗？";
const char16_t kAskNewVersion[] = u"需要查看有没有新版软件吗？";
const char16_t kExportedTo[] = u"已导出到";  // and the file's path

// 宋体 where the desktop has it, else a CJK serif face, 16 pixels high. It is the program's font,
// so that every control and box has it: a control under a style sheet takes its font from the
// program rather than from its container.
QFont WindowFont() {
    QString family = QStringLiteral("Noto Serif CJK SC");
    for (const QString& name : {QStringLiteral("宋体"), QStringLiteral("SimSun")}) {
        if (QFontDatabase::hasFamily(name)) {
            family = name;
            break;
        }
    }
    QFont font(family);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(kFontPixelHeight);
    return font;
}

// A panel: a one-pixel raised border and no caption.
QFrame* MakePanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// The frame a desktop usually puts around a window (the title bar on top), for placing the window
// before it is shown: the real frame is known only afterwards.
constexpr QMargins kFrameEstimate(4, 32, 4, 4);

// The result area's tab stop: a date "yyyy-mm-dd" ends before the first stop and a date-time
// "yyyy-mm-dd hh:nn:ss" between the first and the second, each at least two blanks short of it, so
// the answers after a tab line up whatever the digits (taken at their widest; a date-time, six
// digits and four marks longer than a date, always passes the first stop).
qreal AnswerTabStop(const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal digit = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d) digit = std::max(digit, metrics.horizontalAdvance(QChar(d)));
    const qreal dash = metrics.horizontalAdvance(QLatin1Char('-'));
    const qreal colon = metrics.horizontalAdvance(QLatin1Char(':'));
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const qreal gap = 2 * blank;
    const qreal date = 8 * digit + 2 * dash;
    const qreal dateTime = date + 6 * digit + blank + 2 * colon;
    return std::ceil(std::max(date + gap, (dateTime + gap) / 2));
}

// The list text of the row whose answers are month grids.
constexpr std::u16string_view kMonthGridRowText = u"指定月份农历月历";

// A month grid's columns in `font`: the widest cell (of the lines of seven cells, a week or the
// weekday heads), and the tab stop one such cell and two blanks apart.
struct TGridColumns {
    qreal Widest = 0;
    qreal Stop = 0;
    qreal Width() const { return 6 * Stop + Widest; }
};

TGridColumns GridColumns(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    TGridColumns columns;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QList<QStringView> cells = line.split(u'\t');
        if (cells.size() != 7) continue;
        for (const QStringView cell : cells) columns.Widest = std::max(columns.Widest, metrics.horizontalAdvance(cell.toString()));
    }
    columns.Stop = std::ceil(columns.Widest + 2 * metrics.horizontalAdvance(QLatin1Char(' ')));
    return columns;
}

// The least width of a panel whose controls stand at fixed places: its frame around the right
// edge of the rightmost control.
int WidthToHold(const QFrame* panel, std::initializer_list<const QWidget*> placed) {
    int right = 0;
    for (const QWidget* w : placed) right = std::max(right, w->geometry().right() + 1);
    return right + panel->frameWidth();
}

// The lines `text` takes in a memo's text `width`, wrapped as the memos wrap.
int WrappedLineCount(const QString& text, const QFont& font, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

// The least width of the help area at which every row's help text shows whole in its height.
int HelpAreaLeastWidth(const QPlainTextEdit* memo, int height) {
    const QFont font = QApplication::font();  // the window's font, which the memo shows its text in
    const int chrome = 2 * memo->frameWidth();
    const qreal margin = memo->document()->documentMargin();
    const int lines = static_cast<int>((height - chrome - 2 * margin) / QFontMetricsF(font).lineSpacing());
    auto fits = [&](int width) {
        const qreal textWidth = width - chrome - 2 * margin - memo->cursorWidth();
        for (std::int32_t i = 0; i < kCatalogueSize; ++i) {
            if (WrappedLineCount(ToQString(CatalogueRow(i).HelpText), font, textWidth) > lines) return false;
        }
        return true;
    };
    int low = 0;      // too narrow
    int high = 4096;  // wide enough (assumed; a help text that needs more keeps this)
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, Qt::ScrollBarPolicy verticalBar) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setVerticalScrollBarPolicy(verticalBar);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    return memo;
}

// A label at the given place. Where the font's line is taller or the text wider than the box, the
// box grows around the same centre line, so the text is never cut.
QLabel* MakeLabel(QWidget* parent, const char* name, const char16_t* text, int x, int y, int w, int h) {
    auto* label = new QLabel(QString::fromUtf16(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    const QSize hint = label->sizeHint();
    const int height = std::max(h, hint.height());
    label->setGeometry(x, y + (h - height) / 2, std::max(w, hint.width()), height);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char16_t* caption, int x, int y, int w, int h) {
    auto* button = new QPushButton(QString::fromUtf16(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setGeometry(x, y, w, h);
    return button;
}

// A date picker whose drop-down is the month calendar `view`.
TDatePicker* MakeDatePicker(QWidget* parent, const char* name, int x, int y, TMonthView* view) {
    auto* picker = new TDatePicker(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setCalendarPopup(true);
    picker->setCalendarWidget(view);
    picker->setDateRange(QDate(kMinYear, 1, 1), QDate(kMaxYear, 12, 31));
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setGeometry(x, y, 122, 24);
    return picker;
}

TTimePicker* MakeTimePicker(QWidget* parent, const char* name, int x, int y) {
    auto* picker = new TTimePicker(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    picker->setGeometry(x, y, 122, 24);
    return picker;
}

// Adds `line` after the last line of `memo` by the add-a-line rule of the result area. The rule
// looks only at the last character, so it runs on that character alone and the memo's document
// gets just the appended piece (the user can still undo it).
void AddLineTo(QPlainTextEdit* memo, const TText& line) {
    QTextDocument* document = memo->document();
    const int count = document->characterCount();  // includes the final paragraph separator
    TText last;
    if (count > 1) {
        const QChar c = document->characterAt(count - 2);
        last.push_back(c == QChar::ParagraphSeparator || c == QChar::LineSeparator ? kLineBreak : c.unicode());
    }
    TText added;
    if (LineBreakPlace(last) == TLineBreakPlace::BeforeLine) added.push_back(kLineBreak);
    added += line;
    if (LineBreakPlace(last) == TLineBreakPlace::AfterLine) added.push_back(kLineBreak);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ToQString(added));
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
}

}  // namespace

TForm_main::TForm_main(TFormDeps deps, QWidget* parent)
    : QWidget(parent),
      clock_(deps.Clock),
      random_(deps.Random),
      desktop_(deps.Desktop),
      calculate_(std::move(deps.Calculate)),
      dayFacts_(deps.DayFacts != nullptr ? deps.DayFacts : DayFacts),
      makerWebAddress_(deps.MakerWebAddress.value_or(MakerWebAddress)) {
    if (clock_ == nullptr) {
        ownClock_ = std::make_unique<TSystemClock>();
        clock_ = ownClock_.get();
    }
    if (random_ == nullptr) {
        ownRandom_ = std::make_unique<TClockRandom>();
        random_ = ownRandom_.get();
    }
    if (desktop_ == nullptr) {
        ownDesktop_ = std::make_unique<TSystemDesktop>();
        desktop_ = ownDesktop_.get();
    }
    fileChooser_ = deps.FileChooser;
    if (fileChooser_ == nullptr) {
        ownFileChooser_ = std::make_unique<TSystemFileChooser>();
        fileChooser_ = ownFileChooser_.get();
    }
    if (!calculate_) calculate_ = RunCalculation;

    setObjectName(QStringLiteral("Form_main"));
    setWindowTitle(QString::fromUtf16(kCaption));
    setWindowIcon(AppIcon());
    QApplication::setFont(WindowFont());
    // Every control inherits it: the pickers' calendars show Chinese month and weekday names.
    setLocale(QLocale(QLocale::Chinese, QLocale::China));

    SkinData1 = new TSkinData(this);
    SkinData1->setObjectName(QStringLiteral("SkinData1"));
    SkinData1->Activate(this);

    BuildControls();
    ConnectHandlers();
    SetTabOrder();

    // Client area 680 x 562 in the middle of the desktop, shrunk to fit a small or highly scaled
    // screen's available area.
    layout()->activate();
    const QSize wanted(kClientWidth, kClientHeight);
    const QRect desktop = screen() != nullptr ? screen()->availableGeometry() : QRect(QPoint(0, 0), wanted);
    setGeometry(PlaceWindow(wanted, minimumSize(), kFrameEstimate, desktop));

    FormCreate();
}

TForm_main::~TForm_main() = default;

void TForm_main::BuildControls() {
    // The window: the function list on the left, Panel1 filling the rest, the status bar below.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    root->addLayout(body, 1);

    // Panel6: ListBox1 filling it above Edit1.
    Panel6 = MakePanel(this, "Panel6");
    Panel6->setFixedWidth(185);
    body->addWidget(Panel6);
    auto* panel6Layout = new QVBoxLayout(Panel6);
    panel6Layout->setContentsMargins(0, 0, 0, 0);
    panel6Layout->setSpacing(0);
    ListBox1 = new QListWidget(Panel6);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (std::int32_t i = 0; i < kCatalogueSize; ++i) ListBox1->addItem(ToQString(CatalogueRow(i).ListText));
    panel6Layout->addWidget(ListBox1, 1);
    Edit1 = new TClickEdit(ToQString(kSearchPrompt), Panel6);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedHeight(24);
    panel6Layout->addWidget(Edit1);

    // Panel1: four panels of fixed height on top, the result area taking the rest.
    Panel1 = MakePanel(this, "Panel1");
    body->addWidget(Panel1, 1);
    auto* panel1Layout = new QVBoxLayout(Panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel1Layout->setSpacing(0);

    Panel2 = MakePanel(Panel1, "Panel2");
    Panel2->setFixedHeight(114);
    panel1Layout->addWidget(Panel2);
    auto* panel2Layout = new QVBoxLayout(Panel2);
    panel2Layout->setContentsMargins(0, 0, 0, 0);
    Memo2 = MakeMemo(Panel2, "Memo2", Qt::ScrollBarAlwaysOff);
    Memo2->setPlaceholderText(ToQString(kHelpHint));  // shown while the help area is empty
    panel2Layout->addWidget(Memo2);
    Memo2->ensurePolished();  // its frame as the style sheet draws it
    Panel2->setMinimumWidth(2 * Panel2->frameWidth() + HelpAreaLeastWidth(Memo2, Panel2->height() - 2 * Panel2->frameWidth()));

    Panel3 = MakePanel(Panel1, "Panel3");
    Panel3->setFixedHeight(120);
    panel1Layout->addWidget(Panel3);
    auto* panel3Layout = new QHBoxLayout(Panel3);
    panel3Layout->setContentsMargins(0, 0, 0, 0);
    Memo3 = MakeMemo(Panel3, "Memo3", Qt::ScrollBarAlwaysOn);
    Memo3->setFixedWidth(288);
    panel3Layout->addWidget(Memo3);
    panel3Layout->addStretch(1);
    Label1 = MakeLabel(Panel3, "Label1", u"参数一", 368, 6, 48, 16);
    Label2 = MakeLabel(Panel3, "Label2", u"日期", 295, 30, 32, 16);
    MonthView1 = new TMonthView(dayFacts_);
    DateTimePicker1 = MakeDatePicker(Panel3, "DateTimePicker1", 351, 28, MonthView1);
    Label3 = MakeLabel(Panel3, "Label3", u"时间", 295, 62, 32, 16);
    DateTimePicker2 = MakeTimePicker(Panel3, "DateTimePicker2", 351, 58);
    Button6 = MakeButton(Panel3, "Button6", u"清除", 295, 84, 84, 30);
    Button1 = MakeButton(Panel3, "Button1", u"添加", 389, 84, 84, 30);
    // The kept anniversaries, in the free corner right of 参数一's label.
    Button9 = MakeButton(Panel3, "Button9", u"纪念日", 420, 2, 60, 24);
    Button9->setToolTip(QStringLiteral("纪念日本（Ctrl+J）"));
    Button9->setFocusPolicy(Qt::NoFocus);  // the specified Tab order stays; Ctrl+J is its key
    Panel3->setMinimumWidth(WidthToHold(Panel3, {Label1, Button9, Label2, DateTimePicker1, Label3, DateTimePicker2, Button6, Button1}));

    Panel4 = MakePanel(Panel1, "Panel4");
    Panel4->setFixedHeight(122);
    panel1Layout->addWidget(Panel4);
    auto* panel4Layout = new QHBoxLayout(Panel4);
    panel4Layout->setContentsMargins(0, 0, 0, 0);
    Memo4 = MakeMemo(Panel4, "Memo4", Qt::ScrollBarAlwaysOn);
    Memo4->setFixedWidth(288);
    panel4Layout->addWidget(Memo4);
    panel4Layout->addStretch(1);
    Label6 = MakeLabel(Panel4, "Label6", u"参数二", 368, 6, 48, 16);
    Label5 = MakeLabel(Panel4, "Label5", u"日期", 295, 30, 32, 16);
    MonthView3 = new TMonthView(dayFacts_);
    DateTimePicker3 = MakeDatePicker(Panel4, "DateTimePicker3", 351, 28, MonthView3);
    Label4 = MakeLabel(Panel4, "Label4", u"时间", 295, 62, 32, 16);
    DateTimePicker4 = MakeTimePicker(Panel4, "DateTimePicker4", 351, 58);
    Button7 = MakeButton(Panel4, "Button7", u"清除", 295, 84, 84, 30);
    Button2 = MakeButton(Panel4, "Button2", u"添加", 397, 86, 84, 30);
    Panel4->setMinimumWidth(WidthToHold(Panel4, {Label6, Label5, DateTimePicker3, Label4, DateTimePicker4, Button7, Button2}));

    Panel5 = MakePanel(Panel1, "Panel5");
    Panel5->setFixedHeight(57);
    panel1Layout->addWidget(Panel5);
    Button3 = MakeButton(Panel5, "Button3", u"计  算", 22, 6, 89, 45);
    Button4 = MakeButton(Panel5, "Button4", u"复  制", 142, 6, 89, 45);
    Button8 = MakeButton(Panel5, "Button8", u"导  出", 262, 6, 89, 45);
    Button8->setEnabled(false);  // until a row with calendar events answers
    Button5 = MakeButton(Panel5, "Button5", u"清  除", 382, 6, 89, 45);
    Panel5->setMinimumWidth(WidthToHold(Panel5, {Button3, Button4, Button8, Button5}));

    Memo1 = MakeMemo(Panel1, "Memo1", Qt::ScrollBarAlwaysOn);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FitAnswerLayout(-1);
    // At the window's least size the result area still shows two lines.
    Memo1->setMinimumHeight(static_cast<int>(std::ceil(2 * QFontMetricsF(Memo1->font()).lineSpacing() +
                                                       2 * Memo1->document()->documentMargin())) +
                            2 * Memo1->frameWidth());
    panel1Layout->addWidget(Memo1, 1);

    // The status bar: two sunken text panels, the first 300 pixels wide, the second taking the
    // rest. It keeps the desktop's own font and shows a hand over all of it.
    StatusBar1 = new TClickStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(19);
    StatusBar1->setCursor(Qt::PointingHandCursor);
    auto* statusLayout = new QHBoxLayout(StatusBar1);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(2);
    StatusPanel1 = new QLabel(QString::fromUtf16(kStatusText1), StatusBar1);
    StatusPanel1->setFixedWidth(300);
    // Without an address the panel shows only its tail.
    StatusPanel2 = new QLabel(makerWebAddress_.empty() ? QString::fromUtf16(kStatusText2Tail)
                                                       : ToQString(makerWebAddress_) + QStringLiteral("  ") +
                                                             QString::fromUtf16(kStatusText2Tail),
                              StatusBar1);
    StatusPanel2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // may be cut, never widens
    for (QLabel* panel : {StatusPanel1, StatusPanel2}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(3);
    }
    for (QWidget* part : {static_cast<QWidget*>(StatusBar1), static_cast<QWidget*>(StatusPanel1),
                          static_cast<QWidget*>(StatusPanel2)}) {
        part->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    }
    statusLayout->addWidget(StatusPanel1);
    statusLayout->addWidget(StatusPanel2, 1);
    root->addWidget(StatusBar1);
}

void TForm_main::ConnectHandlers() {
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm_main::ListBox1Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm_main::Edit1Change);
    connect(Edit1, &TClickEdit::Clicked, this, &TForm_main::Edit1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm_main::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm_main::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm_main::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm_main::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm_main::Button5Click);
    connect(Button8, &QPushButton::clicked, this, &TForm_main::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm_main::Button9Click);
    auto* anniversaries = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
    connect(anniversaries, &QShortcut::activated, this, &TForm_main::Button9Click);
    connect(Button6, &QPushButton::clicked, this, &TForm_main::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm_main::Button7Click);
    connect(StatusBar1, &TClickStatusBar::Clicked, this, &TForm_main::StatusBar1Click);

    // Enter in the search box, or Ctrl+Enter anywhere in the window, computes.
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm_main::Edit1Enter);
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, this, &TForm_main::Button3Click);
    }
}

// Panel1 (help, parameter one, parameter two, the buttons, the result), then Panel6 (list, search).
void TForm_main::SetTabOrder() {
    const QWidget* order[] = {Memo2,   Memo3,   DateTimePicker1, DateTimePicker2, Button1, Button6,
                              Memo4,   Button2, DateTimePicker4, DateTimePicker3, Button7, Button3,
                              Button4, Button8, Button5,         Memo1,           ListBox1,        Edit1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    }
}

std::int32_t TForm_main::SelectedIndex() const {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : static_cast<std::int32_t>(ListBox1->row(selected.front()));
}

bool TForm_main::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        // After the activation has been handled, so the window is drawn behind the question.
        QMetaObject::invokeMethod(this, &TForm_main::FormActivate, Qt::QueuedConnection);
    }
    return QWidget::event(e);
}

namespace {

// The kept anniversaries' days, read from the file each time a month calendar turns its page.
std::map<std::int64_t, TText> KeptAnniversaryDays(std::int64_t first, std::int64_t last) {
    return AnniversaryDays(LoadAnniversaryFile(AnniversaryFilePath(), SystemFileSteps()).List, first, last);
}

}  // namespace

void TForm_main::FormCreate() {
    random_->Seed(*clock_);
    const QDate today = ToQDate(Today(*clock_));
    const QTime midnight = ToQTime(ParseTime(u"00:00"));
    MonthView1->SetToday(today);
    MonthView3->SetToday(today);
    MonthView1->SetMarkedDays(KeptAnniversaryDays);
    MonthView3->SetMarkedDays(KeptAnniversaryDays);
    Tray = new TAnniversaryTray(*clock_, this);
    DateTimePicker1->setDate(today);
    DateTimePicker2->setTime(midnight);
    DateTimePicker3->setDate(today);
    DateTimePicker4->setTime(midnight);
    ShowDueAnniversaries();
}

void TForm_main::ShowDueAnniversaries() {
    const TAnniversaryList list = LoadAnniversaryFile(AnniversaryFilePath(), SystemFileSteps()).List;
    const std::int64_t today = DayNumberOf(Today(*clock_));
    const std::vector<TUpcoming> due = DueOf(list, today, std::nullopt);
    if (due.empty()) return;
    TText text(u"纪念日提醒：");
    for (const TUpcoming& u : due) text.append(u"\n").append(UpcomingLine(u, today));
    Memo1->setPlainText(ToQString(text));
}

void TForm_main::Button9Click() {
    if (AnniversaryDialog == nullptr) {
        AnniversaryDialog = new TAnniversaryDialog({AnniversaryFilePath(), clock_, desktop_, fileChooser_}, this);
    } else {
        AnniversaryDialog->Reload();
    }
    AnniversaryDialog->show();
    AnniversaryDialog->raise();
    AnniversaryDialog->activateWindow();
}

// Without a maker's address there is nothing to offer: no question is drawn.
void TForm_main::FormActivate() {
    if (makerWebAddress_.empty()) return;
    if (random_->RandomBelow(10) == 3) {
        if (desktop_->AskYesNo(this, QString::fromUtf16(kAskFreeSoftware))) OpenMakerWebAddress();
        return;
    }
    if (random_->RandomBelow(8) == 3 && desktop_->AskYesNo(this, QString::fromUtf16(kAskNewVersion))) {
        OpenMakerWebAddress();
    }
}

void TForm_main::StatusBar1Click() { OpenMakerWebAddress(); }

// A click on the status bar does nothing when there is no address.
void TForm_main::OpenMakerWebAddress() {
    if (makerWebAddress_.empty()) return;
    desktop_->OpenDocument(ToQString(makerWebAddress_), QString(), 1);
}

void TForm_main::ListBox1Click() {
    const std::int32_t index = SelectedIndex();
    if (!IsCatalogueIndex(index)) return;
    Memo2->setPlainText(ToQString(CatalogueRow(index).HelpText));
    if (index == kPeriodRow) Memo4->setPlainText(ToQString(kCycleLengthPreset));
}

void TForm_main::Edit1Change() {
    const std::int32_t row = QuickSearch(SelectedIndex(), ToText(Edit1->text()));
    if (row < 0) return;
    ListBox1->setCurrentRow(row);  // the selection change runs ListBox1Click
    ListBox1->scrollToItem(ListBox1->item(row));
}

void TForm_main::Edit1Click() { Edit1->clear(); }

void TForm_main::Edit1Enter() {
    const TText text = ToText(Edit1->text());
    // A row's whole list text names that row, wherever the incremental search stopped.
    if (const std::int32_t named = FindCatalogueRow(text); named >= 0 && named != SelectedIndex()) {
        ListBox1->setCurrentRow(named);  // the selection change runs ListBox1Click
        ListBox1->scrollToItem(ListBox1->item(named));
    }
    if (Trim(text).empty() || text == kSearchPrompt || QuickSearch(-1, text) >= 0) {
        Button3Click();
        return;
    }
    // An entry of the kept list by its name first (妈妈生日还有几天), then the question reader.
    TQuestionReading reading;
    reading.Plan = ReadAnniversaryQuestion(text, LoadAnniversaryFile(AnniversaryFilePath(), SystemFileSteps()).List);
    if (!reading.Plan) reading = ReadQuestion(text, DayNumberOf(Today(*clock_)));
    if (!reading.Plan) {
        // In the result area, whose scroll bar shows all of it, in place of the answer it no longer
        // goes with.
        Memo1->setPlainText(ToQString(reading.Understood + u"。" + TText(kQuestionForms)));
        FitAnswerLayout(-1);
        SetExportable(std::nullopt);
        return;
    }
    const TQuestionPlan& plan = *reading.Plan;
    ListBox1->setCurrentRow(plan.Row);  // the selection change runs ListBox1Click
    ListBox1->scrollToItem(ListBox1->item(plan.Row));
    Memo3->setPlainText(ToQString(plan.Param1));
    Memo4->setPlainText(ToQString(plan.Param2));
    TTextLines param1(plan.Param1);
    TTextLines param2(plan.Param2);
    TResultArea result;
    TCalcFrame frame{param1, param2, result, *clock_};
    const TPressOutcome outcome = PressWith(calculate_, plan.Row, frame);
    ShowOutcome(plan.Row, ComposeAnswer(plan, result.Text(), outcome), outcome, plan.Param1, plan.Param2);
}

void TForm_main::Button1Click() {
    AddLineTo(Memo3, PickerLine(FromQDate(DateTimePicker1->date()), FromQTime(DateTimePicker2->time())));
}

void TForm_main::Button2Click() {
    AddLineTo(Memo4, PickerLine(FromQDate(DateTimePicker3->date()), FromQTime(DateTimePicker4->time())));
}

// One press: the dispatcher works on copies of the two parameter lists and a fresh result area;
// Memo1 then gets the whole result at once, also when the calculation failed part way, with the
// press's notes under it.
void TForm_main::Button3Click() {
    const std::int32_t index = SelectedIndex();
    TTextLines param1(ToText(Memo3->toPlainText()));
    TTextLines param2(ToText(Memo4->toPlainText()));
    TResultArea result;
    TCalcFrame frame{param1, param2, result, *clock_};
    const TPressOutcome outcome = PressWith(calculate_, index, frame);
    ShowOutcome(index, result.Text(), outcome, param1.Text(), param2.Text());
    if (!IsCatalogueIndex(index)) Memo2->clear();  // the hint shows again
}

void TForm_main::ShowOutcome(std::int32_t index, const TText& answer, const TPressOutcome& outcome, TText param1,
                             TText param2) {
    TResultArea shown;
    shown.SetText(answer);
    for (const TText& note : outcome.Notes) shown.AddLine(note);  // under the answer
    if (outcome.End == TPressEnd::Answered) {
        const TText notice = HolidayRowNotice(index, *clock_);  // rows 43 to 45 near a new year
        if (!notice.empty()) shown.AddLine(notice);
    }
    Memo1->setPlainText(ToQString(shown.Text()));
    FitAnswerLayout(index);
    if (outcome.End == TPressEnd::Answered && RowHasEvents(index)) {
        SetExportable(TExportable{index, std::move(param1), std::move(param2), clock_->NowDateTime(),
                                  clock_->MillisecondsSinceStart()});
    } else {
        SetExportable(std::nullopt);
    }
    if (outcome.End != TPressEnd::Answered) desktop_->ShowFailure(this, ToQString(outcome.Message));
}

// The month calendars of 指定月份农历月历 stand as a grid: every week on one line, the columns one
// cell wide (the widest cell and a gap), in the window's font or a smaller one down to 12 pixels
// so that the week fits the area's width, the area scrolling sideways where even that is too wide.
// Every other answer wraps at the area's width in the window's font with the answer column's tab
// stop.
void TForm_main::FitAnswerLayout(std::int32_t index) {
    static const std::int32_t monthRow = FindCatalogueRow(kMonthGridRowText);
    const bool grid = index >= 0 && index == monthRow;
    QFont wanted = QApplication::font();  // the window's font (WindowFont)
    qreal stop = 0;
    bool fits = true;
    if (grid) {
        const QString text = Memo1->toPlainText();
        const qreal room = Memo1->viewport()->width() - 2 * Memo1->document()->documentMargin() - Memo1->cursorWidth();
        for (int size = kFontPixelHeight; size >= kLeastGridPixelHeight; --size) {
            wanted.setPixelSize(size);
            const TGridColumns columns = GridColumns(wanted, text);
            stop = columns.Stop;
            fits = columns.Width() <= room;
            if (fits) break;
        }
    }
    if (Memo1->font() != wanted) Memo1->setFont(wanted);
    Memo1->setLineWrapMode(grid ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    Memo1->setTabStopDistance(grid ? stop : AnswerTabStop(wanted));
}

// The whole result, selected and copied as plain text; an empty result leaves the clipboard alone.
void TForm_main::Button4Click() {
    Memo1->selectAll();
    if (!Memo1->textCursor().hasSelection()) return;
    QString text = Memo1->textCursor().selection().toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    QGuiApplication::clipboard()->setText(text);
}

void TForm_main::Button5Click() {
    Memo3->clear();
    Memo4->clear();
    Memo1->clear();
    SetExportable(std::nullopt);
}

void TForm_main::SetExportable(std::optional<TExportable> press) {
    exportable_ = std::move(press);
    Button8->setEnabled(exportable_.has_value());
}

// The answer Memo1 shows, as events of its row, saved whole where the user chooses.
void TForm_main::Button8Click() {
    if (!exportable_) return;
    const std::int32_t index = exportable_->Index;
    const std::optional<QString> path =
        fileChooser_->ChooseSaveFile(this, QStringLiteral("导出日历"), ToQString(RowExportFileName(index)));
    if (!path) return;
    TTextLines param1(exportable_->Param1);
    TTextLines param2(exportable_->Param2);
    TResultArea refused;  // what the row refused is already in Memo1
    const TFixedClock clock(exportable_->Now, exportable_->Uptime);
    TCalcFrame frame{param1, param2, refused, clock};
    const TRowCalendar calendar = ExportRow(index, frame);
    if (calendar.Outcome.End != TPressEnd::Answered) {
        desktop_->ShowFailure(this, ToQString(calendar.Outcome.Message));
        return;
    }
    // A name typed without an extension gets the one the dialog lists.
    QString file = *path;
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".ics");
    try {
        SaveFileWhole(std::filesystem::path(file.toStdString()), calendar.Text);
    } catch (const TFailure& failure) {
        desktop_->ShowFailure(this, ToQString(failure.Message()));
        return;
    } catch (const std::bad_alloc&) {
        desktop_->ShowFailure(this, ToQString(kOutOfMemoryMessage));
        return;
    }
    desktop_->ShowInformation(this, QString::fromUtf16(kExportedTo) + QDir::toNativeSeparators(file));
}

void TForm_main::Button6Click() { Memo3->clear(); }

void TForm_main::Button7Click() { Memo4->clear(); }

}  // namespace datecalc::ui
