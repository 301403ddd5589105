#include "editor/window/frmlexmend.h"
#include "ui/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Lexmend"));
    auto* window = new editor::frmLexmend(ui::Environment::system());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->centreOnScreen();
    return QApplication::exec();
}
