// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/window/frmlexmend.h"

#include "editor/logic/entrypreview.h"
#include "editor/window/lexmendicon.h"
#include "platform/programfolder.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QValidator>

#include <array>

namespace editor {

namespace {

    constexpr int InputLength = 4;

    template <typename Control>
    Control* place(
        Control* control, const QString& name, const QFont& font, std::array<int, 4> twips)
    {
        control->setObjectName(name);
        ui::setDesignFont(control, font);
        ui::placeTwips(control, twips[0], twips[1], twips[2], twips[3]);
        return control;
    }

    // A label that sizes itself to its caption.
    QLabel* addSizedLabel(
        QWidget* parent, const QString& name, const QString& caption, int left, int top)
    {
        auto* label
            = place(new QLabel(caption, parent), name, ui::songti(15.75), { left, top, 0, 0 });
        label->adjustSize();
        return label;
    }

    // At most `InputLength` characters (every character GBK holds is one UTF-16 unit). A paste or
    // an input method's word that would make the text longer is refused whole, as a fifth typed
    // character is: a box's length limit would keep its first part, and a cut code be saved.
    class LengthLimit final : public QValidator {
    public:
        using QValidator::QValidator;
        State validate(QString& input, int&) const override
        {
            return input.size() <= InputLength ? Acceptable : Invalid;
        }
    };

    QLineEdit* addTextBox(QWidget* parent, const char* name, const QColor& back, int left)
    {
        auto* box = place(
            new QLineEdit(parent), QLatin1String(name), ui::songti(12), { left, 240, 1935, 495 });
        box->setValidator(new LengthLimit(box));
        ui::setBackColour(box, back);
        ui::setTextColour(box, Qt::black);
        return box;
    }

} // namespace

frmLexmend::frmLexmend(const ui::Environment& environment, QWidget* parent)
    : ui::Form(parent)
    , m_environment(environment)
    , m_prompts(*environment.dialogs)
    , m_editor(m_table, environment.dataFolder, m_prompts)
{
    setObjectName(QStringLiteral("frmLexmend"));
    setWindowTitle(QStringLiteral("编码管理"));
    setWindowIcon(lexmendIcon());
    setFixedClientSizeTwips(7200, 3645);
    // The design's blue and red notes stand on the system's light window colour: kept under them
    // in a dark palette too, while the boxes and buttons follow the palette.
    ui::setSurfaceColours(this, ui::designWindowColour(), Qt::black);

    auto* note = place(new QLabel(QStringLiteral("操作之前请备份当前文件夹Code!"), this),
        QStringLiteral("Label2"), ui::songti(12, true), { 1440, 120, 4095, 375 });
    // Which folder that is: where the tables edited here lie.
    note->setToolTip(QStringLiteral("编码库所在的文件夹:\n")
        + QDir::toNativeSeparators(
            platform::resolveBelow(environment.dataFolder, QStringLiteral("code"))));
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::setTextColour(note, QColor(255, 0, 0));

    addInputFields();
    addTableChoice();
    addEditButtons();

    const platform::Result<codetables::ShuangpinScheme> read
        = codetables::readShuangpinScheme(m_environment.settingsFile);
    if (!read.ok())
        m_environment.dialogs->inform(read.message());
    const codetables::ShuangpinScheme scheme = read.valueOr(codetables::ShuangpinScheme::Ziranma);
    m_editor.setScheme(scheme);
    m_schemeBox->setCurrentIndex(int(scheme));
    connect(m_schemeBox, &QComboBox::activated, this, &frmLexmend::chooseScheme);

    LoadFiveData();
}

void frmLexmend::LoadSpellData()
{
    m_editor.load(CodeKind::Shuangpin);
    showEntries();
}

void frmLexmend::LoadFiveData()
{
    m_editor.load(CodeKind::FiveStroke);
    showEntries();
}

void frmLexmend::showEntries()
{
    const EntryPreview preview = previewEntries(m_table, m_txtChar->text(), selected());
    m_entriesLabel->setText(m_entriesLabel->fontMetrics().elidedText(
        preview.line, Qt::ElideRight, m_entriesLabel->contentsRect().width()));
    m_entriesLabel->setToolTip(
        preview.line.isEmpty() ? QString() : preview.line + u'\n' + preview.detail);
}

QGroupBox* frmLexmend::addFrame(const char* name, int left, int top, int width, int height)
{
    return place(new QGroupBox(this), QLatin1String(name), font(), { left, top, width, height });
}

void frmLexmend::addInputFields()
{
    QGroupBox* frame = addFrame("Frame1", 120, 600, 6975, 855);
    QLabel* text
        = addSizedLabel(frame, QStringLiteral("lbl(0)"), QStringLiteral("新字(词):"), 120, 240);
    m_txtChar = addTextBox(frame, "txtChar", QColor(192, 255, 192), 1680);
    m_txtCode = addTextBox(frame, "txtCode", QColor(255, 192, 255), 4800);
    QLabel* code
        = addSizedLabel(frame, QStringLiteral("lbl(1)"), QStringLiteral("编码:"), 3840, 240);
    // The boxes' names to a screen reader.
    text->setBuddy(m_txtChar);
    code->setBuddy(m_txtCode);
}

void frmLexmend::addTableChoice()
{
    QGroupBox* frame = addFrame("Frame2", 120, 1560, 2775, 2055);
    auto* group = new QButtonGroup(frame);
    m_Option1 = place(new QRadioButton(QStringLiteral("操作五笔库"), frame),
        QStringLiteral("Option1"), ui::songti(12), { 480, 480, 1935, 495 });
    m_Option2 = place(new QRadioButton(QStringLiteral("操作双拼库"), frame),
        QStringLiteral("Option2"), ui::songti(12), { 480, 1200, 1935, 495 });
    group->addButton(m_Option1);
    group->addButton(m_Option2);
    // The group is one stop in the tab order, at the option that is on; the arrow keys move
    // between the two.
    for (QRadioButton* option : { m_Option1, m_Option2 }) {
        connect(option, &QRadioButton::toggled, option,
            [option](bool on) { option->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
    }
    m_Option1->setChecked(true);
    m_Option2->setFocusPolicy(Qt::ClickFocus);
    // Every click loads, also on the option already on: it is how the user rereads a file.
    connect(m_Option1, &QRadioButton::clicked, this, &frmLexmend::LoadFiveData);
    connect(m_Option2, &QRadioButton::clicked, this, &frmLexmend::LoadSpellData);
    addSchemeChoice(frame);
}

void frmLexmend::addSchemeChoice(QGroupBox* frame)
{
    // In the frame's free band above "操作五笔库", in the frame's 12 pt 宋体 at the smaller size of
    // the window's notes, so that it fits the band.
    auto* caption = place(new QLabel(QStringLiteral("双拼方案:"), frame),
        QStringLiteral("schemeLabel"), ui::songti(10.5), { 240, 120, 0, 0 });
    caption->adjustSize();
    m_schemeBox = place(new QComboBox(frame), QStringLiteral("schemeBox"), ui::songti(10.5),
        { 1200, 75, 1455, 345 });
    for (codetables::ShuangpinScheme scheme : codetables::ShuangpinSchemes)
        m_schemeBox->addItem(codetables::schemeName(scheme));
    // Out of the window's tab order, which stays the one its controls always had: Alt+S reaches
    // it, as a mnemonic would without widening the caption beyond its band.
    m_schemeBox->setFocusPolicy(Qt::ClickFocus);
    caption->setBuddy(m_schemeBox);
    auto* reach = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this);
    connect(reach, &QShortcut::activated, m_schemeBox,
        [this] { m_schemeBox->setFocus(Qt::ShortcutFocusReason); });
    m_schemeBox->setToolTip(QStringLiteral("双拼方案 (Alt+S):操作双拼库时编辑这个方案的编码库,"
                                           "双打练习的文章练习也用它"));
}

void frmLexmend::chooseScheme(int index)
{
    const auto scheme = codetables::ShuangpinScheme(index);
    if (const platform::SaveResult saved
        = codetables::writeShuangpinScheme(m_environment.settingsFile, scheme);
        !saved.ok())
        m_environment.dialogs->inform(saved.message());
    if (scheme == m_editor.scheme())
        return;
    m_editor.setScheme(scheme);
    // Every edit is saved at once, so the table of the scheme left holds nothing unsaved.
    if (selected() == CodeKind::Shuangpin)
        LoadSpellData();
}

void frmLexmend::addEditButtons()
{
    QGroupBox* frame = addFrame("Frame3", 3000, 1560, 4095, 2055);
    const auto addButton = [frame](const char* name, const QString& caption, int left) {
        return place(new QPushButton(caption, frame), QLatin1String(name), ui::songti(10.5, true),
            { left, 600, 975, 495 });
    };
    QPushButton* cmdAdd = addButton("cmdAdd", QStringLiteral("添加"), 240);
    QPushButton* cmdDel = addButton("cmdDel", QStringLiteral("删除"), 1560);
    QPushButton* cmdUpd = addButton("cmdUpd", QStringLiteral("改动"), 2880);
    connect(cmdAdd, &QPushButton::clicked, this,
        [this] { m_editor.add(m_txtChar->text(), m_txtCode->text(), selected()); });
    connect(cmdDel, &QPushButton::clicked, this,
        [this] { m_editor.remove(m_txtChar->text(), selected()); });
    connect(cmdUpd, &QPushButton::clicked, this,
        [this] { m_editor.change(m_txtChar->text(), m_txtCode->text(), selected()); });
    for (QPushButton* button : { cmdAdd, cmdDel, cmdUpd }) {
        // Return or Enter presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
        // After the edit, or after a reload of a file another editor changed.
        connect(button, &QPushButton::clicked, this, &frmLexmend::showEntries);
    }

    // Above the buttons, in the frame's free space: the entries an edit would touch.
    m_entriesLabel = place(new QLabel(frame), QStringLiteral("entriesLabel"), ui::songti(10.5),
        { 240, 150, 3615, 375 });
    ui::setTextColour(m_entriesLabel, QColor(0, 0, 255));
    connect(m_txtChar, &QLineEdit::textChanged, this, &frmLexmend::showEntries);

    auto* rule = place(
        new QLabel(QStringLiteral("请注意:双拼库只有字操作,也就是只取最前面的一字."), frame),
        QStringLiteral("Label1"), ui::songti(10.5), { 840, 1320, 2655, 495 });
    rule->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rule->setWordWrap(true);
    ui::setTextColour(rule, QColor(0, 0, 255));
}

CodeKind frmLexmend::selected() const
{
    return m_Option2->isChecked() ? CodeKind::Shuangpin : CodeKind::FiveStroke;
}

} // namespace editor
