// Build-time tool: writes the program's icon as datecalc-<size>.png into the given folder, for
// installation into the desktop's icon theme. Plain raster drawing: no display is needed.
#include <QDir>
#include <QString>
#include <cstdio>

#include "ui/AppIcon.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: datecalc-make-icon FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = folder.filePath(QStringLiteral("datecalc-%1.png").arg(size));
        if (!datecalc::ui::DrawAppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
