// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/window/fileframe.h"

#include "keypractice/logic/itemchoice.h"
#include "keypractice/logic/itemrules.h"
#include "keypractice/window/panelcontrols.h"
#include "platform/programfolder.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/filelistbox.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QPushButton>

namespace keypractice {

// The frame keeps `items` and `dialogs` by reference, so both must outlive it. `dataFolder` is the
// root below which pointAt finds each mode's practice folder.
FileFrame::FileFrame(
    ItemChoice& items, platform::Dialogs& dialogs, QString dataFolder, QWidget* parent)
    : QGroupBox(QStringLiteral("选择文本"), parent)
    , m_itemChoice(items)
    , m_dialogs(dialogs)
    , m_dataFolder(std::move(dataFolder))
{
    setObjectName(QStringLiteral("FraFile"));
    ui::setDesignFont(this, ui::songti(12));
    ui::setTextColour(this, QColor(255, 0, 0));
    // Opaque, so that the frame beneath does not show through.
    setPanelColour(this, ui::toColour(FrameBack));
    // The same top and size (2055 x 2655 twips at top 240) that addSettingsFrame gives the
    // settings frames, so at left 4560 the frame covers exactly one frame of that size.
    ui::placeTwips(this, 4560, 240, 2055, 2655);

    const QFont font = ui::songti(10.5);
    m_mFile = place(new ui::FileListBox(this), QStringLiteral("mFile"), ui::songtiNames(10.5),
        { 120, 240, 1815, 1920 });
    m_mFile->setAccessibleName(QStringLiteral("选择文本"));
    // A single click on a listed file loads it at once; there is no separate confirm step.
    connect(m_mFile, &ui::FileListBox::fileClicked, this, [this] { clickFile(); });

    // The button is named cmdOK but reads "另选"; it opens the system file dialog instead of taking
    // the list's selection.
    auto* other = place(new QPushButton(QStringLiteral("另选"), this), QStringLiteral("cmdOK"),
        font, { 240, 2280, 735, 275 });
    connect(other, &QPushButton::clicked, this, [this] { clickOK(); });
    auto* shut = place(new QPushButton(QStringLiteral("关闭"), this), QStringLiteral("cmdShut"),
        font, { 1080, 2280, 735, 275 });
    // Closing only hides the frame, so the list keeps its folder and listing for the next time it
    // is shown.
    connect(shut, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void FileFrame::pointAt(chords::KeyMode mode, bool atLoad)
{
    const QString folder = platform::resolveBelow(m_dataFolder, practiceFolderName(mode));
    // setFolder returns no value on success and the problem's text on failure.
    const std::optional<QString> problem = m_mFile->setFolder(folder);
    if (!problem) {
        // Even after a successful listing, a non-empty order problem is reported, and the listing
        // stays in place.
        if (!m_mFile->orderProblem().isEmpty())
            m_dialogs.inform(ui::orderProblemText(m_mFile->orderProblem()));
        return;
    }
    // At start-up the failure is shown as a fixed critical message; later failures append
    // setFolder's text to "出错啦:".
    if (atLoad)
        m_dialogs.inform(QStringLiteral("当前文件夹下的练习文件不存在或被改名!"),
            platform::MessageIcon::Critical);
    else
        m_dialogs.inform(QStringLiteral("出错啦:") + *problem);
}

void FileFrame::clickFile()
{
    // An empty name means nothing is selected, so there is nothing to load.
    const QString name = m_mFile->selectedFileName();
    if (name.isEmpty())
        return;
    const PracticeFileLoad loaded = m_itemChoice.LoadPracticeFile(m_mFile->folder() + u'/' + name);
    // A successful load hides the frame so the practice content underneath shows again. Of the
    // failures, only Unreadable gets a dialog here; any other reason is silent.
    if (loaded)
        hide();
    else if (loaded.failure().reason == PracticeFileFailure::Reason::Unreadable)
        m_dialogs.inform(QStringLiteral("出错了:") + loaded.message());
}

// Any text file; a file that cannot be read, or a cancelled dialog, changes nothing and says
// nothing.
void FileFrame::clickOK()
{
    // The filter has the form "description|pattern", and the dialog opens in the folder the list
    // is showing.
    const platform::OpenFileResult chosen
        = m_dialogs.openFile(QStringLiteral("文本文件(*.TXT)|*.txt"), m_mFile->folder());
    if (chosen.cancelled)
        return;
    (void)m_itemChoice.LoadPracticeFile(chosen.path);
}

} // namespace keypractice
