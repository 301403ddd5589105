// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/itemchoice.h"

#include <QFileInfo>

#include "keypractice/logic/itemrules.h"
#include "keypractice/logic/practicerun.h"
#include "keypractice/logic/weakstrokes.h"
#include "platform/gbk.h"
#include "platform/wholefile.h"

namespace keypractice {

namespace colours = platform::colours;

namespace {

    // The text of a practice file, or why it was not read (refused: no regular file, too large,
    // or no text).
    using FileText = platform::Result<QString, platform::FileFailure>;

    FileText readPracticeFile(const QString& path)
    {
        const platform::FileBytes file = platform::readWholeFile(path, PracticeTextBound);
        if (!file.ok())
            return file.failure();
        // A program or a picture would otherwise give thousands of items of its stray letters.
        if (!platform::readsAsText(file.value()))
            return platform::FileFailure { { platform::notTextError(path) }, true };
        return platform::decodeTextFile(file.value());
    }

    // The lines of a text joined with nothing between them.
    QString joinLines(QString text)
    {
        text.remove(u'\r');
        text.remove(u'\n');
        return text;
    }

    // Characters as a reader counts them: a character outside the basic plane is one, not two.
    qsizetype characterCount(QStringView text)
    {
        qsizetype count = text.size();
        for (QChar c : text) {
            if (c.isLowSurrogate())
                --count;
        }
        return count;
    }

    constexpr int FewestLetters = 5;
    constexpr int DefaultRandomItems = 50;

} // namespace

ItemChoice::ItemChoice(PracticeRun& run, platform::RandomSource& random)
    : m_run(run)
    , m_random(random)
{
    m_run.setDealItems([this] { DealItems(); });
}

ItemChoice::~ItemChoice() { m_run.setDealItems({}); }

void ItemChoice::clickOptKeyPos(int index)
{
    if (index < 0 || index >= chords::KeyModes)
        return;
    m_keyMode = chords::KeyMode(index);
    m_display.OptKeyPos = index;
    for (int i = 0; i < chords::KeyModes; ++i)
        m_display.OptKeyPosColour[i] = i == index ? colours::Red : colours::Black;
    // A file once loaded is dealt again for the new hands; random items are drawn anew.
    if (m_display.weakSource)
        dealWeakItems(true);
    else if (!m_SourceLetters.isEmpty())
        DealItems();
    else
        PickRandomItems();
}

void ItemChoice::clickReset(bool ticked)
{
    m_display.ChkReset = ticked;
    DealItems();
    changed();
}

PracticeFileLoad ItemChoice::LoadPracticeFile(const QString& path)
{
    using Reason = PracticeFileFailure::Reason;
    // Told already: no message for the caller.
    const auto told = [](Reason reason) { return PracticeFileFailure { {}, reason }; };
    const FileText file = readPracticeFile(path);
    // A refusal is told however the file was chosen; other failures are the caller's to tell.
    if (!file.ok() && file.failure().refused) {
        critical(file.message());
        return told(Reason::Refused);
    }
    if (!file.ok())
        return PracticeFileFailure { { file.message() }, Reason::Unreadable };
    const QString text = joinLines(file.value());
    if (characterCount(text) < FewestLetters) {
        critical(QStringLiteral("文太短,请重新选择!"));
        return told(Reason::TooShort);
    }
    const QString letters = practiceLetters(text);
    // One-hand practice makes an item of every letter, and counts are 16-bit.
    if (letters.size() > MaxItems) {
        critical(QStringLiteral("练习文本太长,请选择短一些的文件!"));
        return told(Reason::TooManyLetters);
    }
    if (letters.size() < FewestLetters) {
        critical(QStringLiteral("可用字符(a-z)太少,请重载!"));
        m_SourceLetters.clear();
        return told(Reason::TooFewLetters);
    }
    m_SourceLetters = letters;
    m_sourceName = QFileInfo(path).fileName();
    m_display.weakSource = false;
    m_focus = {};
    DealItems();
    return {};
}

void ItemChoice::DealItems()
{
    if (m_display.weakSource) {
        dealWeakItems(false);
        return;
    }
    if (m_SourceLetters.size() < FewestLetters)
        return;
    m_run.setCircularAvailable(true);
    QString letters = m_SourceLetters;
    if (m_display.ChkReset) {
        m_random.seedFromTimeOfDay();
        sattoloShuffle(letters, m_random);
    }
    const QStringList items = cutItems(letters, m_keyMode);
    m_display.txtCharSum = QString::number(items.size());
    highlight(true);
    m_run.setPracticeItems(m_keyMode, items, { record::SourceKind::File, m_sourceName });
    changed();
}

void ItemChoice::PickRandomItems()
{
    m_SourceLetters.clear();
    m_display.weakSource = false;
    m_focus = {};
    const std::optional<int> wanted = wantedItemCount(m_display.txtCharSum);
    if (!wanted)
        m_display.txtCharSum = QString::number(DefaultRandomItems);
    m_random.seedFromTimeOfDay();
    m_run.setPracticeItems(
        m_keyMode, randomItems(wanted.value_or(DefaultRandomItems), m_keyMode, m_random));
    // Random items cannot be dealt again: circular practice is off.
    m_run.setCircularAvailable(false);
    highlight(false);
    changed();
}

void ItemChoice::clickWeak()
{
    m_SourceLetters.clear();
    m_focus = {};
    m_display.weakSource = true;
    dealWeakItems(true);
}

void ItemChoice::practiseLetters(const QString& left, const QString& right)
{
    m_SourceLetters.clear();
    m_focus = { left, right };
    m_display.weakSource = true;
    dealWeakItems(false);
}

void ItemChoice::setTargetMs(int milliseconds)
{
    m_display.targetMs = milliseconds;
    changed();
}

void ItemChoice::dealWeakItems(bool announce)
{
    const QList<record::LetterSummary> letters
        = m_letterSource ? m_letterSource() : QList<record::LetterSummary>();
    const WeakPlan plan = weakPlan(letters, m_keyMode, m_display.targetMs, m_focus);
    const std::optional<int> wanted = wantedItemCount(m_display.txtCharSum);
    if (!wanted)
        m_display.txtCharSum = QString::number(DefaultRandomItems);
    const int count = wanted.value_or(DefaultRandomItems);
    m_random.seedFromTimeOfDay();
    QStringList items;
    if (plan.fromRecord) {
        items = keypractice::dealWeakItems(plan, count, m_keyMode, m_random);
    } else {
        if (announce && m_listener)
            m_listener->showNotice(QStringLiteral("练习记录中还没有这些键位的练习,先出随机题目."));
        items = randomItems(count, m_keyMode, m_random);
    }
    m_run.setPracticeItems(m_keyMode, items, { record::SourceKind::Weak, {} });
    // Dealt again at each restart of circular practice, with the record as it then stands.
    m_run.setCircularAvailable(true);
    m_display.Shape1 = m_display.Shape2 = FrameBack;
    changed();
}

void ItemChoice::highlight(bool fileText)
{
    m_display.Shape1 = fileText ? colours::Orange : FrameBack;
    m_display.Shape2 = fileText ? FrameBack : colours::Orange;
}

void ItemChoice::critical(const QString& text)
{
    if (m_listener)
        m_listener->showError(text);
}

void ItemChoice::changed()
{
    if (m_listener)
        m_listener->itemsChanged();
}

} // namespace keypractice
