// SPDX-License-Identifier: GPL-3.0-or-later
// A text box for the end-to-end test: one QPlainTextEdit that takes the keyboard focus. It writes
// its text (UTF-8) to the file named by its argument once it has the focus and on every change,
// so the test knows when to type and what arrived. Its input method is the session's (fcitx5
// through QT_IM_MODULE=fcitx in the test).
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString outPath = QApplication::arguments().value(1);
    QPlainTextEdit box;
    box.setObjectName(QStringLiteral("textBox"));
    box.setWindowTitle(QStringLiteral("双打 text box"));
    QFont font = box.font();
    font.setPointSize(20);
    box.setFont(font);
    box.resize(640, 240);
    box.move(40, 40);
    auto save = [&box, &outPath] {
        QFile out(outPath);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(box.toPlainText().toUtf8());
    };
    QObject::connect(&box, &QPlainTextEdit::textChanged, &box, save);
    QObject::connect(&app, &QApplication::focusChanged, &box, [&box, save](QWidget*, QWidget* now) {
        if (now == &box)
            save();
    });
    box.show();
    box.activateWindow();
    box.setFocus();
    return QApplication::exec();
}
