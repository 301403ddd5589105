// SPDX-License-Identifier: GPL-3.0-or-later
// Two runs of Lexmend on one program folder, each driven through its own window on a real X
// server with the pointer and the keyboard, its real message boxes answered by keys: A adds a
// word, B (which read the table before) adds another, A deletes B's word. No edit is lost, and
// the rest of the shipped five-stroke file stays byte for byte as it was.
#include "shippedtables.h"
#include "ui/testing/keyevents.h"
#include "xtestinput.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ui::testing::XTestKeyboard;

namespace {

// X keycodes.
constexpr quint8 Q = 24, A = 38, B = 56, Y = 29, Return = 36, Control = 37;

const QString MainTitle = QStringLiteral("编码管理");
// The window's client area in twips: every place in it scales with the window's width.
constexpr double WindowTwipsWide = 7200;

void strike(quint8 keycode)
{
    XTestKeyboard::press(keycode);
    XTestKeyboard::release(keycode);
}

// One run of the program, started from the program folder, and its windows.
class Lexmend {
public:
    explicit Lexmend(const QString& program)
    {
        m_process.setProgram(program);
        m_process.start();
    }
    ~Lexmend()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    [[nodiscard]] bool started() { return m_process.waitForStarted(); }
    [[nodiscard]] QList<xtest::ProgramWindow> windows() const
    {
        return xtest::programWindows(m_process.processId());
    }
    // The main window, once it is shown, or an id of 0.
    [[nodiscard]] xtest::ProgramWindow main() const { return windowTitled(true); }
    // A message box over the main window, or an id of 0.
    [[nodiscard]] xtest::ProgramWindow box() const { return windowTitled(false); }

    // The centre of a control, placed in twips by the window's layout (frame + control).
    [[nodiscard]] QPoint at(int left, int top, int width, int height) const
    {
        const QRect window = main().geometry;
        const double scale = window.width() / WindowTwipsWide;
        return window.topLeft()
            + QPoint(int((left + width / 2.0) * scale), int((top + height / 2.0) * scale));
    }

private:
    [[nodiscard]] xtest::ProgramWindow windowTitled(bool mainWindow) const
    {
        for (const xtest::ProgramWindow& window : windows()) {
            if ((window.title == MainTitle) == mainWindow)
                return window;
        }
        return {};
    }

    QProcess m_process;
};

// Places of the controls: Frame1 at 120, 600 holds the text boxes; Frame3 at 3000, 1560 the
// buttons.
QPoint txtChar(const Lexmend& p) { return p.at(120 + 1680, 600 + 240, 1935, 495); }
QPoint txtCode(const Lexmend& p) { return p.at(120 + 4800, 600 + 240, 1935, 495); }
QPoint cmdAdd(const Lexmend& p) { return p.at(3000 + 240, 1560 + 600, 975, 495); }
QPoint cmdDel(const Lexmend& p) { return p.at(3000 + 1560, 1560 + 600, 975, 495); }

// Brings the program's window to the top with the keyboard focus and clicks at `place`.
bool click(const Lexmend& p, QPoint place)
{
    const unsigned long window = p.main().id;
    xtest::raiseAndFocus(window);
    if (!QTest::qWaitFor([&] { return xtest::focusedWindow() == window; }))
        return false;
    xtest::click(place);
    return true;
}

// Waits for the program's message box, answers it with a key and waits until it is gone.
bool answer(const Lexmend& p, quint8 key)
{
    if (!QTest::qWaitFor([&] { return p.box().id != 0; }, 10000)) {
        qWarning("no message box");
        return false;
    }
    const unsigned long box = p.box().id;
    xtest::raiseAndFocus(box);
    if (!QTest::qWaitFor([&] { return xtest::focusedWindow() == box; }))
        return false;
    strike(key);
    if (!QTest::qWaitFor([&] { return p.box().id == 0; }, 10000)) {
        qWarning("the message box stays");
        return false;
    }
    return true;
}

// Replaces what a text box holds with typed letters.
void typeInto(QPoint box, std::initializer_list<quint8> letters)
{
    xtest::click(box);
    XTestKeyboard::press(Control);
    strike(A);
    XTestKeyboard::release(Control);
    for (const quint8 letter : letters)
        strike(letter);
}

} // namespace

class TestLexmendTwoX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CHORDLET_REQUIRE_XTEST(); }

    void neitherRunLosesTheOthersEdit()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("code")));
        const QString program = folder.filePath(QStringLiteral("lexmend"));
        QVERIFY(QFile::copy(QStringLiteral(CHORDLET_PROGRAM_DIR "/lexmend"), program));
        const QString tablePath = folder.filePath(QStringLiteral("code/fiveCode.txt"));
        const QByteArray shipped = shippedTable(QStringLiteral("fiveCode.txt"));
        for (const QString& name :
            { QStringLiteral("fiveCode.txt"), QStringLiteral("SpellCode.txt") })
            QVERIFY(QFile::copy(QStringLiteral(CHORDLET_ASSETS_CODE_DIR "/") + name,
                folder.filePath(QStringLiteral("code/") + name)));
        const auto fileBytes = [&] {
            QFile file(tablePath);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        // Both read the table before either edits it.
        Lexmend a(program);
        QVERIFY(a.started());
        QTRY_VERIFY_WITH_TIMEOUT(a.main().id != 0, 20000);
        Lexmend b(program);
        QVERIFY(b.started());
        QTRY_VERIFY_WITH_TIMEOUT(b.main().id != 0, 20000);

        // A adds qa.
        QVERIFY(click(a, txtChar(a)));
        typeInto(txtChar(a), { Q, A });
        typeInto(txtCode(a), { Q, A });
        QVERIFY(click(a, cmdAdd(a)));
        QVERIFY(answer(a, Y));
        FileLines expected(shipped);
        expected.insertBySum(QStringLiteral("|qa|:qa:210"));
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(), expected.bytes(), 10000);

        // B adds qb to the file as A left it, and says that it read it again.
        QVERIFY(click(b, txtChar(b)));
        typeInto(txtChar(b), { Q, B });
        typeInto(txtCode(b), { Q, B });
        QVERIFY(click(b, cmdAdd(b)));
        QVERIFY(answer(b, Y));
        FileLines both = expected;
        both.insertBySum(QStringLiteral("|qb|:qb:211"));
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(), both.bytes(), 10000);
        QVERIFY(answer(b, Return));

        // A deletes qb: the file is the shipped one with qa.
        QVERIFY(click(a, txtChar(a)));
        typeInto(txtChar(a), { Q, B });
        QVERIFY(click(a, cmdDel(a)));
        QVERIFY(answer(a, Y));
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(), expected.bytes(), 10000);
        QVERIFY(answer(a, Return));
        QVERIFY(!QFile::exists(tablePath + QStringLiteral(".lock")));
    }
};

QTEST_MAIN(TestLexmendTwoX11)
#include "tst_frmlexmend_two_x11.moc"
