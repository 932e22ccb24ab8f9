#pragma once
// Where the window asks for a file name to save to. The window holds a TFileChooser; tests put a
// stand-in in its place that answers at once, so that no test waits on a dialog.
//
//   TSystemFileChooser chooser;
//   chooser.ChooseSaveFile(&form, u"导出日历"_s, u"纪念日倒计时天数.ics"_s)
//       // the desktop's save dialog in the documents folder, the name filled in, only *.ics shown,
//       // .ics added to a name typed without an extension;
//       // the chosen path, or nullopt when the user cancelled
#include <QString>
#include <optional>

class QWidget;

namespace datecalc::ui {

class TFileChooser {
public:
    virtual ~TFileChooser() = default;
    virtual std::optional<QString> ChooseSaveFile(QWidget* owner, const QString& caption, const QString& suggestedName) = 0;
};

// Qt's save dialog, which adds .ics to a name without an extension and asks before replacing a file.
class TSystemFileChooser final : public TFileChooser {
public:
    std::optional<QString> ChooseSaveFile(QWidget* owner, const QString& caption, const QString& suggestedName) override;
};

}  // namespace datecalc::ui
