// The window tests need one QApplication, set up as the program sets it up; they run on Qt's offscreen platform unless told otherwise.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/AppSetup.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    datecalc::ui::SetUpApplication(app);  // as the program does
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
