// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the programs' drawn icons as files of the hicolor icon theme, at build time:
//   exporticons <folder>   →   <folder>/hicolor/<n>x<n>/apps/<id>.png for n = 16 … 256, and
//                              <folder>/hicolor/scalable/apps/<id>.svg,
// each drawn by the code that draws the programs' window icons.
// Run on the offscreen platform (QT_QPA_PLATFORM=offscreen): it opens no window.
#include "chords/window/keycaps.h"
#include "editor/window/lexmendicon.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

#include <cstdio>

namespace {

struct Icon {
    const char* id;
    void (*paint)(QPainter& painter, qreal side);
};

const Icon icons[] = {
    { CHORDLET_APP_ID, chords::paintWindowIcon },
    { LEXMEND_APP_ID, editor::paintLexmendIcon },
};

bool makeFolder(const QString& folder)
{
    if (QDir().mkpath(folder))
        return true;
    std::fprintf(stderr, "exporticons: cannot make %s\n", qPrintable(folder));
    return false;
}

bool writePng(const Icon& icon, int side, const QString& path)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    icon.paint(painter, side);
    painter.end();
    return picture.save(path, "PNG");
}

// On a canvas of 256 units, the largest of the drawn sizes: the legends' fonts are chosen for it.
bool writeSvg(const Icon& icon, const QString& path)
{
    constexpr int Side = 256;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(Side, Side));
    svg.setViewBox(QRect(0, 0, Side, Side));
    svg.setTitle(QString::fromLatin1(icon.id));
    svg.setDescription(QStringLiteral("The icon of %1").arg(QString::fromLatin1(icon.id)));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    icon.paint(painter, Side);
    return painter.end();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: exporticons <folder>\n");
        return 2;
    }
    const QString root = arguments[1] + QStringLiteral("/hicolor");
    for (const Icon& icon : icons) {
        for (int side : { 16, 24, 32, 48, 64, 128, 256 }) {
            const QString folder = root + QStringLiteral("/%1x%1/apps").arg(side);
            const QString path = folder + u'/' + QLatin1String(icon.id) + QStringLiteral(".png");
            if (!makeFolder(folder))
                return 1;
            if (!writePng(icon, side, path)) {
                std::fprintf(stderr, "exporticons: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        const QString folder = root + QStringLiteral("/scalable/apps");
        const QString path = folder + u'/' + QLatin1String(icon.id) + QStringLiteral(".svg");
        if (!makeFolder(folder))
            return 1;
        if (!writeSvg(icon, path)) {
            std::fprintf(stderr, "exporticons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
