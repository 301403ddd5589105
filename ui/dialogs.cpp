#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    if (filters.isEmpty() && !filter.isEmpty())
        filters << filter;
    return filters.join(QStringLiteral(";;"));
}

namespace {

    QMessageBox::Icon qtIcon(platform::MessageIcon icon)
    {
        switch (icon) {
        case platform::MessageIcon::Critical: return QMessageBox::Critical;
        case platform::MessageIcon::Question: return QMessageBox::Question;
        case platform::MessageIcon::Warning: return QMessageBox::Warning;
        case platform::MessageIcon::None: break;
        }
        return QMessageBox::NoIcon;
    }

} // namespace

platform::MessageAnswer ModalDialogs::message(const platform::MessageRequest& request)
{
    const bool yesNo = request.buttons == platform::MessageButtons::YesNo;
    QMessageBox box(qtIcon(request.icon), platform::messageTitle(request), request.text,
        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    if (yesNo) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    } else {
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    }
    const int pressed = box.exec();
    if (!yesNo)
        return platform::MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No;
}

platform::OpenFileResult ModalDialogs::openFile(const QString& filter, const QString& startFolder)
{
    const QString path = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), QStringLiteral("打开"), startFolder, qtFileFilter(filter));
    if (path.isEmpty())
        return {};
    return { false, path };
}

QString ModalDialogs::chooseFolder(const QString& title, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, startFolder);
}

} // namespace ui
