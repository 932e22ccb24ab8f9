#pragma once
// The 纪念日 dialog over the kept list of anniversaries (app/AnniversaryList.h): the list sorted by
// next occurrence (name, date, weekday, 今天 or 还有N天, the years), a form to add or change an entry
// whose date picker offers only the months of the chosen year (闰X月 only in a year that has it) and
// only the days of the chosen month (三十 only where the month has it), delete, and 导出 of the
// whole list as one iCalendar file.
//
//   TAnniversaryDialog dialog({path, &clock, &desktop, &chooser}, &window);
//   dialog.NameEdit->setText(u"妈妈生日"); … dialog.AddButton->click();   // written to the file
//   dialog.List->topLevelItem(0)->text(3)                                // u"还有3天"
//
// Error policy: nothing throws out of a handler. An edit the list refuses, a file that cannot be
// read or written, and the lines of the file that do not read are said in Status; an export that
// fails shows its message in the desktop's error box.
#include <QDialog>
#include <string>

#include "app/AnniversaryList.h"
#include "core/Clock.h"
#include "ui/Desktop.h"
#include "ui/FileChooser.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace datecalc::ui {

// Where the autostart entry goes (empty when no configuration folder is known), and its text.
std::string AutostartFilePath();
inline constexpr std::string_view kAutostartEntry =
    "[Desktop Entry]\nType=Application\nName=日期计算器\nComment=纪念日提醒\nExec=datecalc\nIcon=datecalc\n"
    "Terminal=false\nX-GNOME-Autostart-enabled=true\n";

struct TAnniversaryDeps {
    std::string Path;  // the list file
    const TClock* Clock;
    TDesktop* Desktop;
    TFileChooser* FileChooser;
};

class TAnniversaryDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TAnniversaryDialog(TAnniversaryDeps deps, QWidget* parent = nullptr);

    QTreeWidget* List = nullptr;
    QLineEdit* NameEdit = nullptr;
    QComboBox* CalendarBox = nullptr;  // 公历, 农历
    QSpinBox* YearBox = nullptr;
    QComboBox* MonthBox = nullptr;     // the months of that year
    QComboBox* DayBox = nullptr;       // the days of that month
    QSpinBox* AheadBox = nullptr;      // 提前, 0..365
    QComboBox* LeapRuleBox = nullptr;  // 按本月, 只在闰年: a leap month only
    QComboBox* Day30RuleBox = nullptr; // 廿九, 次月初一: a lunar 三十 only
    QComboBox* YearsBox = nullptr;     // 周年, 周岁, 虚岁
    QPushButton* AddButton = nullptr;
    QPushButton* ChangeButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QLabel* Status = nullptr;
    // 登录后启动: an XDG autostart entry ($XDG_CONFIG_HOME/autostart/datecalc.desktop), off by default.
    QCheckBox* AutostartBox = nullptr;

    // Reads the file again and shows it.
    void Reload();

private:
    void FillMonths();
    void FillDays();
    void FollowRules();
    void ShowSelected();
    void AddClick();
    void ChangeClick();
    void DeleteClick();
    void ExportClick();
    // The line the form describes.
    TText FormLine() const;
    // Runs one edit of the file; says why it was refused, or reloads.
    void Edit(const std::function<TText(std::string&)>& edit);
    const TAnniversaryEntry* Selected() const;
    void AutostartToggled(bool on);

    TAnniversaryDeps deps_;
    TAnniversaryList list_;
};

}  // namespace datecalc::ui
