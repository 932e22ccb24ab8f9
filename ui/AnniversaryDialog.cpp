#include "ui/AnniversaryDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <new>

#include "app/Holidays.h"
#include "app/LunarDays.h"
#include "app/Press.h"
#include "app/SaveFile.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "core/Failure.h"
#include "core/Utf.h"
#include "ui/QtBridge.h"

namespace datecalc::ui {
namespace {

QComboBox* MakeCombo(QWidget* parent, const char* name, std::initializer_list<const char16_t*> items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const char16_t* item : items) box->addItem(QString::fromUtf16(item));
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char16_t* caption) {
    auto* button = new QPushButton(QString::fromUtf16(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// A month item's data: the month number, negative for the leap month.
int MonthData(std::int32_t month, bool leap) { return leap ? -month : month; }

}  // namespace

TAnniversaryDialog::TAnniversaryDialog(TAnniversaryDeps deps, QWidget* parent) : QDialog(parent), deps_(std::move(deps)) {
    setObjectName(QStringLiteral("AnniversaryDialog"));
    setWindowTitle(QStringLiteral("纪念日"));
    auto* layout = new QVBoxLayout(this);
    List = new QTreeWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("日期"), QStringLiteral("星期"), QStringLiteral("还有"),
                           QStringLiteral("周年/岁")});
    List->setRootIsDecorated(false);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(List, 1);

    auto* form = new QFormLayout();
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    form->addRow(QStringLiteral("名称"), NameEdit);
    auto* dateRow = new QHBoxLayout();
    CalendarBox = MakeCombo(this, "CalendarBox", {u"公历", u"农历"});
    YearBox = new QSpinBox(this);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    YearBox->setRange(kMinYear, kMaxYear);
    YearBox->setValue(CivilFromDayNumber(DayNumberOf(Today(*deps_.Clock))).Year);
    YearBox->setSuffix(QStringLiteral("年"));
    MonthBox = MakeCombo(this, "MonthBox", {});
    DayBox = MakeCombo(this, "DayBox", {});
    for (QWidget* w : {static_cast<QWidget*>(CalendarBox), static_cast<QWidget*>(YearBox), static_cast<QWidget*>(MonthBox),
                       static_cast<QWidget*>(DayBox)}) {
        dateRow->addWidget(w);
    }
    form->addRow(QStringLiteral("日期"), dateRow);
    AheadBox = new QSpinBox(this);
    AheadBox->setObjectName(QStringLiteral("AheadBox"));
    AheadBox->setRange(0, kMaxAheadDays);
    AheadBox->setSuffix(QStringLiteral("天"));
    form->addRow(QStringLiteral("提前"), AheadBox);
    LeapRuleBox = MakeCombo(this, "LeapRuleBox", {u"按本月", u"只在闰年"});
    form->addRow(QStringLiteral("闰月"), LeapRuleBox);
    Day30RuleBox = MakeCombo(this, "Day30RuleBox", {u"廿九", u"次月初一"});
    form->addRow(QStringLiteral("三十"), Day30RuleBox);
    YearsBox = MakeCombo(this, "YearsBox", {u"周年", u"周岁", u"虚岁"});
    form->addRow(QStringLiteral("岁"), YearsBox);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout();
    AddButton = MakeButton(this, "AddButton", u"添加");
    ChangeButton = MakeButton(this, "ChangeButton", u"修改");
    DeleteButton = MakeButton(this, "DeleteButton", u"删除");
    ExportButton = MakeButton(this, "ExportButton", u"导出");
    for (QPushButton* b : {AddButton, ChangeButton, DeleteButton, ExportButton}) buttons->addWidget(b);
    layout->addLayout(buttons);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    layout->addWidget(Status);
    AutostartBox = new QCheckBox(QStringLiteral("登录后自动启动（在托盘提醒纪念日）"), this);
    AutostartBox->setObjectName(QStringLiteral("AutostartBox"));
    std::error_code ec;
    AutostartBox->setChecked(!AutostartFilePath().empty() && std::filesystem::exists(AutostartFilePath(), ec));
    layout->addWidget(AutostartBox);
    connect(AutostartBox, &QCheckBox::toggled, this, &TAnniversaryDialog::AutostartToggled);

    connect(CalendarBox, &QComboBox::currentIndexChanged, this, &TAnniversaryDialog::FillMonths);
    connect(YearBox, &QSpinBox::valueChanged, this, &TAnniversaryDialog::FillMonths);
    connect(MonthBox, &QComboBox::currentIndexChanged, this, &TAnniversaryDialog::FillDays);
    connect(DayBox, &QComboBox::currentIndexChanged, this, &TAnniversaryDialog::FollowRules);
    connect(List, &QTreeWidget::itemSelectionChanged, this, &TAnniversaryDialog::ShowSelected);
    connect(AddButton, &QPushButton::clicked, this, &TAnniversaryDialog::AddClick);
    connect(ChangeButton, &QPushButton::clicked, this, &TAnniversaryDialog::ChangeClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TAnniversaryDialog::DeleteClick);
    connect(ExportButton, &QPushButton::clicked, this, &TAnniversaryDialog::ExportClick);
    FillMonths();
    Reload();
    resize(560, 480);
}

// The months of the chosen year: 1 to 12, and on the lunar calendar that year's leap month after
// its month, as the calendar the lunar rows show has them; the month chosen stays when it is there.
void TAnniversaryDialog::FillMonths() {
    const int kept = MonthBox->currentData().isValid() ? MonthBox->currentData().toInt() : 1;
    const bool lunar = CalendarBox->currentIndex() == 1;
    const std::int32_t year = YearBox->value();
    const QSignalBlocker block(MonthBox);
    MonthBox->clear();
    for (std::int32_t m = 1; m <= 12; ++m) {
        if (!lunar) {
            MonthBox->addItem(QString::number(m) + QStringLiteral("月"), m);
            continue;
        }
        const std::u16string_view name = almanac::MonthNames[static_cast<std::size_t>(m)];
        if (kShownLunarCalendar.MonthDays(year, m, false) > 0) MonthBox->addItem(ToQString(name), m);
        if (kShownLunarCalendar.MonthDays(year, m, true) > 0) MonthBox->addItem(QStringLiteral("闰") + ToQString(name), -m);
    }
    const int at = MonthBox->findData(kept);
    MonthBox->setCurrentIndex(at >= 0 ? at : MonthBox->findData(std::abs(kept)) >= 0 ? MonthBox->findData(std::abs(kept)) : 0);
    FillDays();
}

// The days of the chosen month: 三十 only in a lunar month of 30 days, 29 February only in a leap year.
void TAnniversaryDialog::FillDays() {
    const int kept = DayBox->currentIndex() >= 0 ? DayBox->currentIndex() + 1 : 1;
    const bool lunar = CalendarBox->currentIndex() == 1;
    const std::int32_t year = YearBox->value();
    const int month = MonthBox->currentData().toInt();
    const std::int32_t days = lunar ? kShownLunarCalendar.MonthDays(year, std::abs(month), month < 0)
                                    : DaysInMonth(year, std::max(month, 1));
    const QSignalBlocker block(DayBox);
    DayBox->clear();
    for (std::int32_t d = 1; d <= days; ++d) {
        DayBox->addItem(lunar ? ToQString(almanac::DayNames[static_cast<std::size_t>(d)]) : QString::number(d) + QStringLiteral("日"));
    }
    DayBox->setCurrentIndex(std::min(kept, static_cast<int>(days)) - 1);
    FollowRules();
}

// 闰月= belongs to a leap-month date, 三十= to a lunar 三十.
void TAnniversaryDialog::FollowRules() {
    const bool lunar = CalendarBox->currentIndex() == 1;
    LeapRuleBox->setEnabled(lunar && MonthBox->currentData().toInt() < 0);
    Day30RuleBox->setEnabled(lunar && DayBox->currentIndex() == 29);
}

TText TAnniversaryDialog::FormLine() const {
    TAnniversaryLine line;
    const bool lunar = CalendarBox->currentIndex() == 1;
    const int month = MonthBox->currentData().toInt();
    line.Date.Lunar = lunar;
    line.Date.Year = YearBox->value();
    line.Date.Month = std::abs(month);
    line.Date.IsLeap = month < 0;
    line.Date.Day = DayBox->currentIndex() + 1;
    line.DateText = AnniversaryDateText(line.Date);
    line.Name = ToText(NameEdit->text().trimmed());
    line.Ahead = AheadBox->value();
    if (LeapRuleBox->isEnabled()) line.Date.LeapRule = static_cast<almanac::TLeapMonthRule>(LeapRuleBox->currentIndex());
    if (Day30RuleBox->isEnabled()) line.Date.Day30Rule = static_cast<almanac::TDay30Rule>(Day30RuleBox->currentIndex());
    line.Years = static_cast<TYearsWording>(YearsBox->currentIndex());
    return AnniversaryLineText(line);
}

void TAnniversaryDialog::Reload() {
    const TAnniversaryFile file = LoadAnniversaryFile(deps_.Path, SystemFileSteps());
    list_ = file.List;
    TText said = file.Failure;
    for (const TText& problem : list_.Problems) said.append(said.empty() ? u"" : u"\n").append(problem);
    Status->setText(ToQString(said));
    const std::int64_t today = DayNumberOf(Today(*deps_.Clock));
    const QSignalBlocker block(List);
    List->clear();
    for (const TUpcoming& u : UpcomingOf(list_, today)) {
        const QStringList fields = ToQString(UpcomingLine(u, today)).split(QLatin1Char('\t'));
        auto* item = new QTreeWidgetItem(List, fields.mid(0, 5));
        item->setData(0, Qt::UserRole, ToQString(u.Entry->Line.Name));
        if (fields.size() > 5) item->setToolTip(1, fields[5]);
    }
}

const TAnniversaryEntry* TAnniversaryDialog::Selected() const {
    const QList<QTreeWidgetItem*> items = List->selectedItems();
    if (items.isEmpty()) return nullptr;
    return FindAnniversary(list_, ToText(items.front()->data(0, Qt::UserRole).toString()));
}

// The chosen entry in the form.
void TAnniversaryDialog::ShowSelected() {
    const TAnniversaryEntry* entry = Selected();
    if (entry == nullptr) return;
    const TAnniversaryLine& line = entry->Line;
    NameEdit->setText(ToQString(line.Name));
    CalendarBox->setCurrentIndex(line.Date.Lunar ? 1 : 0);
    YearBox->setValue(line.Date.Year);
    FillMonths();
    MonthBox->setCurrentIndex(std::max(0, MonthBox->findData(MonthData(line.Date.Month, line.Date.IsLeap))));
    FillDays();
    DayBox->setCurrentIndex(line.Date.Day - 1);
    FollowRules();
    AheadBox->setValue(line.Ahead);
    LeapRuleBox->setCurrentIndex(static_cast<int>(line.Date.LeapRule));
    Day30RuleBox->setCurrentIndex(static_cast<int>(line.Date.Day30Rule));
    YearsBox->setCurrentIndex(static_cast<int>(line.Years));
}

void TAnniversaryDialog::Edit(const std::function<TText(std::string&)>& edit) {
    const TText refused = EditAnniversaryFile(deps_.Path, SystemFileSteps(), edit);
    Reload();
    if (!refused.empty()) Status->setText(ToQString(refused));
}

void TAnniversaryDialog::AddClick() {
    const TText line = FormLine();
    Edit([&line](std::string& text) { return AddAnniversary(text, line); });
}

void TAnniversaryDialog::ChangeClick() {
    const TAnniversaryEntry* entry = Selected();
    if (entry == nullptr) {
        Status->setText(QStringLiteral("请先在列表中选择要修改的纪念日"));
        return;
    }
    const TText name = entry->Line.Name;
    const TText line = FormLine();
    Edit([&name, &line](std::string& text) { return ReplaceAnniversary(text, name, line); });
}

void TAnniversaryDialog::DeleteClick() {
    const TAnniversaryEntry* entry = Selected();
    if (entry == nullptr) {
        Status->setText(QStringLiteral("请先在列表中选择要删除的纪念日"));
        return;
    }
    const TText name = entry->Line.Name;
    if (!deps_.Desktop->AskYesNo(this, QStringLiteral("删除纪念日“") + ToQString(name) + QStringLiteral("”吗？"))) return;
    Edit([&name](std::string& text) { return RemoveAnniversary(text, name); });
}

std::string AutostartFilePath() {
    const std::string config = UserConfigFile("datecalc.desktop");  // <config>/datecalc/datecalc.desktop
    if (config.empty()) return {};
    return FolderOf(FolderOf(config)) + "/autostart/datecalc.desktop";
}

void TAnniversaryDialog::AutostartToggled(bool on) {
    const std::string path = AutostartFilePath();
    TFileSteps& files = SystemFileSteps();
    std::string failure;
    if (path.empty()) {
        failure = "找不到用户配置目录（HOME与XDG_CONFIG_HOME都未设置）";
    } else if (on) {
        if (const int e = files.MakeFolders(FolderOf(path)); e != 0) failure = "无法建立目录" + FolderOf(path) + "：" + ErrnoReason(e);
        else if (const std::optional<TWriteFailure> f = SafeWrite(files, path, std::string(kAutostartEntry))) failure = "写入失败：" + f->Reason;
    } else {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec) failure = path + "：无法删除：" + ErrnoReason(ec.value());
    }
    Status->setText(QString::fromStdString(failure));
    if (!failure.empty()) {
        const QSignalBlocker block(AutostartBox);
        AutostartBox->setChecked(!on);
    }
}

// The whole list, the next five years of each entry, as one file.
void TAnniversaryDialog::ExportClick() {
    const std::string ics = AnniversaryListIcs(list_, NowDateTime(*deps_.Clock), kDefaultIcsYears, std::nullopt);
    if (ics.empty()) {
        deps_.Desktop->ShowFailure(this, QStringLiteral("纪念日本中没有可导出的纪念日"));
        return;
    }
    const std::optional<QString> path = deps_.FileChooser->ChooseSaveFile(this, QStringLiteral("导出日历"), QStringLiteral("纪念日本.ics"));
    if (!path) return;
    QString file = *path;
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".ics");
    try {
        SaveFileWhole(std::filesystem::path(file.toStdString()), ics);
    } catch (const TFailure& failure) {
        deps_.Desktop->ShowFailure(this, ToQString(failure.Message()));
        return;
    } catch (const std::bad_alloc&) {
        deps_.Desktop->ShowFailure(this, ToQString(kOutOfMemoryMessage));
        return;
    }
    deps_.Desktop->ShowInformation(this, QStringLiteral("已导出到") + QDir::toNativeSeparators(file));
}

}  // namespace datecalc::ui
