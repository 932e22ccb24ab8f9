// A measuring tool for the window, not a test: start-up time, the time to show a large result, and
// a picture of the window.
//
//   datecalc-ui-probe startup            // ms from main() to the window drawn, then quits
//   datecalc-ui-probe bulk 100000        // ms for one press that shows a 100000-line result
//   datecalc-ui-probe snapshot out.png   // the window after a sample press, as a PNG
//   datecalc-ui-probe screen out.png     // the whole screen (for a running datecalc under Xvfb)
//   datecalc-ui-probe month 20200523 out.png  // the open month calendar of parameter one's
//                                             // picker on that day, taken as today (yyyymm: the 1st)
//   datecalc-ui-probe anniversaries out.png   // the 纪念日 dialog over a sample list on 2026-09-22
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QListWidget>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Frame.h"
#include "app/ResultArea.h"
#include "core/DateTime.h"
#include "ui/AnniversaryDialog.h"
#include "ui/AppSetup.h"
#include "ui/Controls.h"
#include "ui/MonthView.h"
#include "ui/Unit_main.h"

namespace {

using namespace datecalc;
using namespace datecalc::ui;

// Answers no question and opens nothing, so that a measurement never waits on a dialog.
class TQuietDesktop final : public TDesktop {
public:
    bool AskYesNo(QWidget*, const QString&) override { return false; }
    void ShowFailure(QWidget*, const QString& message) override {
        std::fprintf(stderr, "failure: %s\n", qPrintable(message));
    }
    void ShowInformation(QWidget*, const QString&) override {}
    bool OpenDocument(const QString&, const QString&, std::int32_t) override { return false; }
};

// Saves a picture as a PNG of 256 colours (the window's flat colours lose nothing visible and the
// file is a third of the size).
bool SavePicture(const QPixmap& picture, const QString& path) {
    return picture.toImage().convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither)
        .save(path, "PNG");
}

// Answers every press with `lines` lines of the batch shape "yyyy-mm-dd<tab>answer".
void BulkAnswer(std::int64_t lines, TCalcFrame& frame) {
    for (std::int64_t i = 0; i < lines; ++i) {
        std::u16string& out = frame.Memo1.BeginLine();
        AppendDateTimeText(out, u"yyyy-mm-dd", MakeDate(2000, 1, 1) + static_cast<double>(i % 3000));
        out.append(u"\t二零二零年闰四初一");
        frame.Memo1.EndLine();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc < 2) {
        std::fprintf(stderr, "usage: datecalc-ui-probe startup | bulk N | snapshot FILE | screen FILE | month DAY FILE | "
                         "anniversaries FILE\n");
        return 2;
    }
    const std::string mode = argv[1];
    QApplication app(argc, argv);
    SetUpApplication(app);

    if (mode == "startup") {
        TQuietDesktop desktop;
        TForm_main form({.Desktop = &desktop});
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 1;
        QApplication::processEvents();
        std::printf("start-up to window drawn: %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
        return 0;
    }
    if (mode == "bulk" && argc == 3) {
        const std::int64_t lines = std::atoll(argv[2]);
        TQuietDesktop desktop;
        TForm_main form({.Desktop = &desktop, .Calculate = [lines](std::int32_t, TCalcFrame& frame) { BulkAnswer(lines, frame); }});
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 1;
        form.ListBox1->setCurrentRow(12);
        QElapsedTimer press;
        press.start();
        form.Button3->click();
        form.Memo1->repaint();
        QApplication::processEvents();
        std::printf("%lld-line result shown: %lld ms (%d blocks)\n", static_cast<long long>(lines),
                    static_cast<long long>(press.elapsed()), form.Memo1->blockCount());
        return 0;
    }
    if (mode == "snapshot" && argc == 3) {
        TQuietDesktop desktop;
        TForm_main form({.Desktop = &desktop});
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 1;
        form.ListBox1->setCurrentRow(49);  // the full lunar date, its terms and festivals
        form.Memo3->setPlainText(QStringLiteral("20200523\n20260204\n20260217\n20261001\n20261225"));
        form.Button3->click();
        QApplication::processEvents();
        const QString path = QString::fromLocal8Bit(argv[2]);
        const QPixmap window = form.grab();
        // Close-ups of the parameter panels and the status bar, three times enlarged.
        const QRect pickers(form.Panel1->x() + 280, 110, 215, 250);
        const QRect statusBar(0, form.height() - 40, form.width(), 40);
        const bool saved = SavePicture(window, path) &&
                           window.copy(pickers).scaled(pickers.size() * 3).save(path + QStringLiteral(".pickers.png"), "PNG") &&
                           window.copy(statusBar).scaled(statusBar.size() * 2).save(path + QStringLiteral(".status.png"), "PNG");
        return saved ? 0 : 1;
    }
    if (mode == "month" && argc == 4) {
        const std::string day = argv[2];
        const int year = day.size() >= 6 ? std::atoi(day.substr(0, 4).c_str()) : 0;
        const int month = day.size() >= 6 ? std::atoi(day.substr(4, 2).c_str()) : 0;
        const int dayOfMonth = day.size() == 8 ? std::atoi(day.substr(6, 2).c_str()) : 1;
        TDateTime today = 0;
        if ((day.size() != 6 && day.size() != 8) ||
            !TryMakeDateTime(year, month, dayOfMonth, 0, 0, 0, 0, today)) {
            std::fprintf(stderr, "month: a day yyyymmdd or a month yyyymm, not %s\n", argv[2]);
            return 2;
        }
        TQuietDesktop desktop;
        TFixedClock clock(today + 0.5);
        TForm_main form({.Clock = &clock, .Desktop = &desktop});
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 1;
        form.DateTimePicker1->setFocus();
        // A click on the picker's arrow drops the calendar down.
        QTest::mouseClick(form.DateTimePicker1, Qt::LeftButton, {},
                          QPoint(form.DateTimePicker1->width() - 6, form.DateTimePicker1->height() / 2));
        QWidget* popup = form.MonthView1->window();
        if (popup == &form || !QTest::qWaitForWindowExposed(popup)) return 1;
        QApplication::processEvents();
        return SavePicture(popup->grab(), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    if (mode == "anniversaries" && argc == 3) {
        // A sample list in a configuration folder of its own.
        const QString config = QDir::temp().filePath(QStringLiteral("datecalc-probe-anniversaries"));
        QDir(config).removeRecursively();
        QDir().mkpath(config + QStringLiteral("/datecalc"));
        QFile list(config + QStringLiteral("/datecalc/anniversaries.txt"));
        if (!list.open(QIODevice::WriteOnly)) return 1;
        list.write("# 纪念日本\n农历19600815 妈妈生日 提前=3\n19900503 结婚纪念日 提前=7\n"
                   "农历1990闰0501 小明生日 闰月=只在闰年 岁=周岁\n农历20240830 小宝生日 三十=次月初一 岁=虚岁\n"
                   "19960229 表妹生日 岁=周岁\n");
        list.close();
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
        TQuietDesktop desktop;
        TFixedClock clock(MakeDate(2026, 9, 22) + 0.5);
        TForm_main form({.Clock = &clock, .Desktop = &desktop});
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return 1;
        QTest::mouseClick(form.Button9, Qt::LeftButton);
        QWidget* dialog = form.AnniversaryDialog;
        if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) return 1;
        QApplication::processEvents();
        const bool saved = SavePicture(dialog->grab(), QString::fromLocal8Bit(argv[2]));
        QDir(config).removeRecursively();
        return saved ? 0 : 1;
    }
    if (mode == "screen" && argc == 3) {
        return QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    }
    std::fprintf(stderr, "usage: datecalc-ui-probe startup | bulk N | snapshot FILE | screen FILE | month DAY FILE | "
                         "anniversaries FILE\n");
    return 2;
}
