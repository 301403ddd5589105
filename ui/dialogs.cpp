#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

void Dialogs::inform(const QString& text, MessageIcon icon)
{
    message({ text, MessageButtons::Ok, icon, {} });
}

bool Dialogs::askYesNo(const QString& text)
{
    return message({ text, MessageButtons::YesNo, MessageIcon::Question, {} }) == MessageAnswer::Yes;
}

QString messageTitle(const MessageRequest& request)
{
    return request.title.isEmpty() ? QCoreApplication::applicationName() : request.title;
}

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

    QMessageBox::Icon qtIcon(MessageIcon icon)
    {
        switch (icon) {
        case MessageIcon::Critical: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::None: break;
        }
        return QMessageBox::NoIcon;
    }

} // namespace

MessageAnswer ModalDialogs::message(const MessageRequest& request)
{
    const bool yesNo = request.buttons == MessageButtons::YesNo;
    QMessageBox box(qtIcon(request.icon), messageTitle(request), request.text,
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
        return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

OpenFileResult ModalDialogs::openFile(const QString& filter, const QString& startFolder)
{
    const QString path = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), QStringLiteral("打开"), startFolder, qtFileFilter(filter));
    if (path.isEmpty())
        return {};
    return { false, path };
}

} // namespace ui
