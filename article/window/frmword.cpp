// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/window/frmword.h"

#include "article/logic/articlefile.h"
#include "article/logic/windowlayout.h"
#include "article/window/commandpanel.h"
#include "article/window/showbar.h"
#include "platform/programfolder.h"
#include "platform/virtualkeys.h"
#include "ui/controls.h"
#include "ui/filelistbox.h"
#include "ui/fonts.h"
#include "ui/maker.h"
#include "ui/richtextbox.h"
#include "ui/stylepixmaps.h"
#include "ui/twips.h"

#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

namespace article {

namespace {

    constexpr int DesignWidth = 12030, DesignHeight = 9525;
    // The virtual keys of the arrows, left to down.
    constexpr int ArrowLeft = 37, ArrowDown = 40;
    constexpr double BoxPoints = 15.75;
    constexpr qsizetype LongArticle = 3000;
    const QColor FrameBack(202, 141, 231);

    QGroupBox* addFrame(QWidget* parent, const char* name, const QString& caption)
    {
        auto* frame = new QGroupBox(caption, parent);
        frame->setObjectName(QLatin1String(name));
        ui::setDesignFont(frame, ui::songti(10.5));
        // The design's black on its lilac, for the frames' captions and all inside them that
        // stands on the lilac, whatever the desktop's palette.
        ui::setBackColour(frame, FrameBack);
        ui::setTextColour(frame, Qt::black);
        return frame;
    }

    ui::RichTextBox* addBox(QWidget* parent, const char* name, const QColor& back)
    {
        auto* box = new ui::RichTextBox(parent);
        box->setObjectName(QLatin1String(name));
        ui::setDesignFont(box, ui::songti(BoxPoints));
        ui::setBackColour(box, back);
        ui::setTextColour(box, Qt::black);
        // The boxes show the article and what of it has been typed; keys are chords, not text.
        box->setReadOnly(true);
        box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        return box;
    }

    void place(QWidget* control, const QRect& twips)
    {
        ui::placeTwips(control, twips.x(), twips.y(), twips.width(), twips.height());
    }

} // namespace

frmWord::frmWord(const ui::Environment& environment, record::RecordSession* record,
    codetables::CodeTable& table, QWidget* parent)
    : ui::Form(parent)
    , m_environment(environment)
    , m_recorder(record, *environment.ticks)
    , m_table(table)
    , m_run(table, *environment.ticks)
{
    setWindowTitle(QStringLiteral("Zorfel速录模拟练习-文章练习"));
    // Qt::Tool keeps the window out of the taskbar. Qt takes a tool window for a secondary one
    // that never keeps a program running; this one is Chordlet's only window while it shows.
    setWindowFlags(Qt::Window | Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    // Maximised, the window lays itself out to the screen, which must leave the file list room
    // below "打开": where it does not, the whole design is scaled down.
    fitDesignToScreen(DesignWidth, leastHeight(FrameSizes {}), 0);
    resize(ui::twipsToPixels(this, DesignWidth), ui::twipsToPixels(this, DesignHeight));
    setWindowState(Qt::WindowMaximized);
    ui::setBackColour(this, FrameBack);

    addBoxes();
    m_FraOpe = new CommandPanel(this);
    ui::placeTwips(m_FraOpe, 9360, 120, 2415, 9135);
    connectPanels();
    // Down the left part, then down the command panel.
    QList<QWidget*> order;
    for (const char* name : { "ChkRemind", "ChkInp", "rtbInp", "statsLabel", "OptSelCode(0)",
             "OptSelCode(1)", "OptSelCode(2)", "imeLabel", "lblStart", "lblExit", "schemeBox",
             "HScroll1", "lblOpen", "mFile" })
        order << findChild<QWidget*>(QLatin1String(name));
    ui::chainTabOrder(order);

    // The key practice window loaded Ziranma's table; the learner's own scheme may be another.
    const codetables::ShuangpinScheme scheme
        = codetables::readShuangpinScheme(m_environment.settingsFile)
              .valueOr(codetables::ShuangpinScheme::Ziranma);
    m_run.setScheme(scheme);
    m_FraOpe->showScheme(scheme);
    if (m_table.kind == CodeKind::Shuangpin && m_table.scheme != scheme)
        tellLoad(codetables::LoadSpellData(m_table, m_environment.dataFolder, scheme));

    // Loading the window: the shuangpin articles, the input shown, keys seen before the controls.
    listArticleFolder(CodeKind::Shuangpin);
    setKeyPreview(true);
    setInputMethodsEnabled(false);
    m_run.setListener(this);
    m_run.setRecorder(&m_recorder);
}

frmWord::~frmWord()
{
    m_run.windowClosing();
    m_run.setListener(nullptr);
    // The practice windows take turns for as long as Chordlet runs; what the style drew for them
    // would otherwise pile up turn after turn.
    ui::dropStylePixmaps();
}

void frmWord::addBoxes()
{
    m_FraOri = addFrame(this, "FraOri", QStringLiteral("原文"));
    ui::placeTwips(m_FraOri, 120, 120, 9015, 3855);
    m_rtbOri = addBox(m_FraOri, "rtbOri", QColor(201, 228, 202));
    m_rtbOri->setTextInteractionFlags(Qt::NoTextInteraction);
    ui::placeTwips(m_rtbOri, 240, 240, 8415, 3375);
    m_rtbOri->installEventFilter(this);
    m_rtbOri->setAccessibleName(QStringLiteral("原文"));

    m_FraShow = new ShowBar(this);
    ui::placeTwips(m_FraShow, -1560, 3360, 10455, 735);

    m_fraInp = addFrame(this, "fraInp", QStringLiteral("输入"));
    ui::placeTwips(m_fraInp, 0, 4440, 9015, 4215);
    m_rtbInp = addBox(m_fraInp, "rtbInp", QColor(218, 197, 250));
    ui::placeTwips(m_rtbInp, 240, 360, 8535, 3375);
    m_rtbInp->setAccessibleName(QStringLiteral("输入"));

    m_FraRight = addFrame(this, "FraRight", QString());
    ui::placeTwips(m_FraRight, 120, 8760, 9015, 615);
    m_lblRight = new QLabel(
        QStringLiteral("中英Zorfel速录(") + ui::MakerWebAddress + QStringLiteral(")--速录练习"),
        m_FraRight);
    m_lblRight->setObjectName(QStringLiteral("lblRight"));
    ui::setDesignFont(m_lblRight, ui::songtiNames(14.25));
    m_lblRight->setAlignment(Qt::AlignCenter);
    ui::setTextColour(m_lblRight, QColor(128, 0, 0));
    ui::placeTwips(m_lblRight, 240, 120, 8295, 375);
}

void frmWord::connectPanels()
{
    connect(m_FraShow, &ShowBar::remindClicked, this,
        [this](bool ticked) { m_run.clickChkRemind(ticked); });
    connect(m_FraShow, &ShowBar::inputClicked, this,
        [this](bool ticked) { m_run.clickChkInp(ticked); });
    connect(m_FraOpe, &CommandPanel::codeKindClicked, this, &frmWord::clickOptSelCode);
    connect(m_FraOpe, &CommandPanel::schemeChosen, this, &frmWord::chooseScheme);
    connect(m_FraOpe, &CommandPanel::startClicked, this, [this] { m_run.clickStart(); });
    connect(m_FraOpe, &CommandPanel::exitClicked, this, &frmWord::clickExit);
    connect(m_FraOpe, &CommandPanel::openClicked, this, &frmWord::clickOpen);
    connect(m_FraOpe, &CommandPanel::fileClicked, this, &frmWord::clickFile);
    connect(m_FraOpe, &CommandPanel::fontSizeChanged, this, &frmWord::changeFontSize);
    connect(m_FraOpe, &CommandPanel::mouseOverStart, this, [this] { m_run.mouseOverStart(); });
    connect(m_FraOpe, &CommandPanel::mouseOverExit, this, [this] { m_run.mouseOverExit(); });
    connect(m_FraOpe, &CommandPanel::mouseOverOpen, this, [this] { m_run.mouseOverOpen(); });
    connect(m_FraOpe, &CommandPanel::mouseOverPanel, this, [this] { m_run.mouseOverPanel(); });
    connect(m_FraOpe, &CommandPanel::recordClicked, this, &frmWord::recordRequested);
    connect(m_FraOpe, &CommandPanel::inputMethodClicked, this, &frmWord::inputMethodRequested);
}

// Every key is part of a chord, so none goes on to a control: the input box's own keys
// (Backspace, Enter, Esc) are handled here, after the window's key-down, while it has the focus.
// Between runs the keys that move among the controls and press them (Tab, the arrows, Space and
// Enter away from the input box) go on to them as well, so that the keyboard alone reaches every
// command; the commands' own keys (F2, F3, F5, …) work during a run too.
ui::Form::KeyRoute frmWord::keyDown(int virtualKey, quint64 eventTime)
{
    m_run.keyDown(virtualKey, eventTime);
    if (focusWidget() == m_rtbInp)
        m_run.inputBoxKeyDown(virtualKey);
    return routeToControls(virtualKey) ? KeyRoute::ToFocusedControl : KeyRoute::Consumed;
}

ui::Form::KeyRoute frmWord::keyUp(int virtualKey, quint64)
{
    m_run.keyUp(virtualKey);
    return routeToControls(virtualKey) ? KeyRoute::ToFocusedControl : KeyRoute::Consumed;
}

bool frmWord::routeToControls(int virtualKey) const
{
    if (m_run.runActive())
        return false;
    if (virtualKey == platform::vk::Tab)
        return true;
    const bool pressesOrMoves = virtualKey == platform::vk::Space
        || virtualKey == platform::vk::Enter
        || (virtualKey >= ArrowLeft && virtualKey <= ArrowDown);
    return pressesOrMoves && focusWidget() != m_rtbInp;
}

void frmWord::keysLost() { m_run.releaseAllKeys(); }

void frmWord::keysRegained(const platform::vk::KeySet& held) { m_run.keysRegained(held); }

void frmWord::resizeEvent(QResizeEvent* event)
{
    ui::Form::resizeEvent(event);
    LayoutWindow();
}

void frmWord::LayoutWindow()
{
    const WindowLayout layout = article::LayoutWindow(
        ui::pixelsToTwips(this, width()), ui::pixelsToTwips(this, height()));
    place(m_FraOri, layout.FraOri);
    place(m_FraShow, layout.FraShow);
    place(m_fraInp, layout.fraInp);
    place(m_FraRight, layout.FraRight);
    place(m_lblRight, layout.lblRight);
    place(m_FraOpe, layout.FraOpe);
    QWidget* files = m_FraOpe->fileFrame();
    ui::placeTwips(files, 120, layout.FraSelFileTop, 2175, FrameSizes {}.FraSelFileHeight);
    place(m_rtbOri, layout.rtbOri);
    place(m_rtbInp, layout.rtbInp);
}

// The source box never keeps the focus.
bool frmWord::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_rtbOri && event->type() == QEvent::FocusIn)
        m_rtbInp->takeFocus();
    return ui::Form::eventFilter(watched, event);
}

void frmWord::tellLoad(const codetables::TableLoad& load)
{
    const QString said = codetables::loadMessage(load);
    if (!said.isEmpty())
        inform(said);
}

void frmWord::clickOptSelCode(int index)
{
    const auto kind = CodeKind(index);
    m_run.setCodeKind(kind);
    tellLoad(loadCodeTable(kind, m_table, m_environment.dataFolder, m_run.scheme()));
    listArticleFolder(kind);
}

void frmWord::chooseScheme(codetables::ShuangpinScheme scheme)
{
    if (const platform::SaveResult saved
        = codetables::writeShuangpinScheme(m_environment.settingsFile, scheme);
        !saved.ok())
        inform(saved.message());
    if (scheme == m_run.scheme())
        return;
    m_run.setScheme(scheme);
    if (m_run.codeKind() == CodeKind::Shuangpin)
        tellLoad(codetables::LoadSpellData(m_table, m_environment.dataFolder, scheme));
}

// Lists the article folder of `kind`; when it cannot, the list shows its folder as before.
void frmWord::listArticleFolder(CodeKind kind)
{
    ui::FileListBox* list = m_FraOpe->fileList();
    const QString folder = m_environment.folderOf(articleFolderName(kind));
    if (const auto problem = list->setFolder(folder)) {
        inform(QStringLiteral("出错啦:") + *problem);
        if (list->folder().isEmpty())
            return;
    }
    if (const auto problem = list->refresh())
        inform(QStringLiteral("出错啦:") + *problem);
    else if (!list->orderProblem().isEmpty())
        inform(ui::orderProblemText(list->orderProblem()));
}

void frmWord::clickFile()
{
    const ui::FileListBox* list = m_FraOpe->fileList();
    const QString name = list->selectedFileName();
    if (name.isEmpty())
        return;
    const ArticleText article = LoadArticle(list->folder() + u'/' + name);
    if (article.ok())
        return;
    if (article.failure().refused)
        inform(article.message(), platform::MessageIcon::Critical);
    else
        inform(QStringLiteral("出错了:") + article.message());
}

bool frmWord::refusedWhilePractising()
{
    if (m_run.display().mFileEnabled)
        return false;
    inform(QStringLiteral("请停止练习后再打开别的文章."), platform::MessageIcon::Critical);
    return true;
}

void frmWord::clickOpen()
{
    if (refusedWhilePractising())
        return;
    const platform::OpenFileResult chosen = m_environment.dialogs->openFile(
        QStringLiteral("文本文件(*.TXT)|*.txt"), m_FraOpe->fileList()->folder());
    if (!chosen.cancelled)
        openArticle(chosen.path);
}

void frmWord::openArticle(const QString& path)
{
    if (refusedWhilePractising())
        return;
    // A file that cannot be read says nothing here; one refused for what it is says why.
    const ArticleText article = LoadArticle(path);
    if (!article.ok()) {
        if (article.failure().refused)
            inform(article.message(), platform::MessageIcon::Critical);
        return;
    }
    if (m_run.sourceText().size() > LongArticle)
        inform(QStringLiteral("文章已超过3000字了,建议使用短一些的文件."));
}

ArticleText frmWord::LoadArticle(const QString& path)
{
    ArticleText article = readArticle(path);
    if (article.ok())
        m_run.setSourceText(article.value(), QFileInfo(path).fileName());
    return article;
}

void frmWord::changeFontSize(int value)
{
    const double points = value * 4 * ui::designScaleOf(this);
    m_rtbOri->setFontSize(points);
    m_rtbInp->setFontSize(points);
    m_rtbInp->takeFocus();
}

void frmWord::clickExit()
{
    // This window never ends the program: a new key practice window follows it.
    setAttribute(Qt::WA_QuitOnClose, false);
    close();
    emit keyPracticeRequested();
}

// The report stands over the window until Esc or 关闭; then the input box has the keys again.
void frmWord::showReport(const report::ReportDisplay& report)
{
    if (!m_report) {
        m_report = new report::RunReportWindow(this);
        connect(m_report, &QDialog::finished, this, [this] {
            activateWindow();
            m_rtbInp->setFocus();
        });
    }
    m_report->showReport(report, false);
}

bool frmWord::confirm(const QString& question) { return m_environment.dialogs->askYesNo(question); }

void frmWord::inform(const QString& text, platform::MessageIcon icon)
{
    m_environment.dialogs->inform(text, icon);
}

void frmWord::setSourceText(const QString& text) { m_rtbOri->setText(text); }

void frmWord::selectSource(qsizetype start, qsizetype length)
{
    m_rtbOri->select(int(start), int(length));
}

void frmWord::colourSourceSelection(platform::Rgb colour)
{
    m_rtbOri->setSelColour(ui::toColour(colour));
}

void frmWord::collapseSourceSelection() { m_rtbOri->setSelLength(0); }

void frmWord::setTypedText(const QString& text)
{
    m_rtbInp->setText(text);
    m_rtbInp->setSelStart(int(text.size()));
}

void frmWord::appendTypedText(const QString& text) { m_rtbInp->appendText(text); }

void frmWord::focusInput() { m_rtbInp->takeFocus(); }

void frmWord::displayChanged()
{
    m_FraShow->showDisplay(m_run.display());
    m_FraOpe->showDisplay(m_run.display());
}

} // namespace article
