// Writes the programs' drawn icons as PNG files of the hicolor icon theme, at build time:
//   exporticons <folder>   →   <folder>/hicolor/<n>x<n>/apps/<id>.png for n = 16 … 256.
// Run on the offscreen platform (QT_QPA_PLATFORM=offscreen): it opens no window.
#include "chords/window/keycaps.h"
#include "editor/window/lexmendicon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: exporticons <folder>\n");
        return 2;
    }
    const QIcon chordlet = chords::drawWindowIcon();
    for (int side : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QString folder = arguments[1] + QStringLiteral("/hicolor/%1x%1/apps").arg(side);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "exporticons: cannot make %s\n", qPrintable(folder));
            return 1;
        }
        const QPixmap pictures[]
            = { chordlet.pixmap(QSize(side, side)), editor::lexmendIconPicture(side) };
        const char* names[] = { CHORDLET_APP_ID ".png", LEXMEND_APP_ID ".png" };
        for (int i = 0; i < 2; ++i) {
            const QString path = folder + u'/' + QLatin1String(names[i]);
            if (pictures[i].size() != QSize(side, side) || !pictures[i].save(path, "PNG")) {
                std::fprintf(stderr, "exporticons: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
