#include "article/window/frmword.h"
#include "keypractice/window/frmkey.h"
#include "ui/application.h"

#include <QApplication>

namespace {

// The two windows of Chordlet take turns: "文章练习" closes the key practice window for the article
// window, whose "关闭" brings a new key practice window back.
void showKeyPractice(const ui::Environment& environment);

void showArticle(const ui::Environment& environment)
{
    auto* window = new article::frmWord(environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &article::frmWord::keyPracticeRequested, window,
        [environment] { showKeyPractice(environment); });
    window->show();
}

void showKeyPractice(const ui::Environment& environment)
{
    auto* window = new keypractice::frmKey(environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &keypractice::frmKey::articleRequested, window,
        [environment] { showArticle(environment); });
    window->show();
    window->centreOnScreen();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    showKeyPractice(ui::Environment::system());
    return QApplication::exec();
}
