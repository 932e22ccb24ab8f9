// 日期计算器: the window program. No command-line arguments of its own; nothing is read at start or
// saved at the end.
#include <QApplication>

#include "ui/AppSetup.h"
#include "ui/Unit_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    datecalc::ui::SetUpApplication(app);  // names, icon, Qt's Chinese translations

    datecalc::ui::TForm_main form;  // built with its skin; FormCreate has run
    form.show();
    return QApplication::exec();
}
