// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/articlefile.h"
#include "article/logic/articlerun.h"
#include "codetables/modsetdata.h"
#include "record/recorder.h"
#include "report/window/runreportwindow.h"
#include "ui/environment.h"
#include "ui/form.h"

#include <optional>

class QGroupBox;
class QLabel;

namespace ui {
class RichTextBox;
}

namespace article {

class CommandPanel;
class ShowBar;

// The article window: the source text in rtbOri, the text typed so far in rtbInp, the bar with the
// hint, the input code and the speed, and the command panel on the right. It opens maximised,
// without border or title bar and outside the taskbar; it forwards keys and clicks to its run and
// shows what the run decides. "关闭" closes it and asks for a new key practice window.
class frmWord final : public ui::Form, private WordListener {
    Q_OBJECT
public:
    // Its runs are recorded in `record` (none: nothing is recorded). `table` is the process-wide
    // code table, which the code kinds reload.
    frmWord(const ui::Environment& environment, record::RecordSession* record,
        codetables::CodeTable& table = codetables::ModSetData::table(), QWidget* parent = nullptr);
    ~frmWord() override;

    [[nodiscard]] ArticleRun& articleRun() { return m_run; }
    // Opens the article at `path` as 打开 does after its dialog (the course's short article).
    void openArticle(const QString& path);

signals:
    // Emitted by "关闭" once the window has closed: a new key practice window is to be shown.
    void keyPracticeRequested();
    // "练习记录": the statistics window is to be shown, beside this one.
    void recordRequested();
    // "双打输入法": the set-up of the input method "在其他程序中使用双打" is to be shown.
    void inputMethodRequested();

protected:
    KeyRoute keyDown(int virtualKey, quint64 eventTime) override;
    KeyRoute keyUp(int virtualKey, quint64 eventTime) override;
    void keysLost() override;
    void keysRegained(const platform::vk::KeySet& held) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addBoxes();
    void connectPanels();
    void LayoutWindow();
    // 打开 is refused while an article is practised: says so.
    [[nodiscard]] bool refusedWhilePractising();
    // Whether the key goes on to the focused control after the window has seen it.
    [[nodiscard]] bool routeToControls(int virtualKey) const;

    void clickOptSelCode(int index);
    // "双拼方案": kept in the settings file; the shuangpin table of the scheme is loaded.
    void chooseScheme(codetables::ShuangpinScheme scheme);
    void listArticleFolder(CodeKind kind);
    void clickFile();
    void clickOpen();
    void clickExit();
    void changeFontSize(int value);
    // The article at `path` becomes the source text when it could be read; what reading came to.
    ArticleText LoadArticle(const QString& path);
    void inform(const QString& text, platform::MessageIcon icon = platform::MessageIcon::None);
    // A table load's failure or warning, when it has one.
    void tellLoad(const codetables::TableLoad& load);

    // WordListener
    void setSourceText(const QString& text) override;
    void selectSource(qsizetype start, qsizetype length) override;
    void colourSourceSelection(platform::Rgb colour) override;
    void collapseSourceSelection() override;
    void setTypedText(const QString& text) override;
    void appendTypedText(const QString& text) override;
    void focusInput() override;
    void displayChanged() override;
    void showError(const QString& text) override { inform(text, platform::MessageIcon::Critical); }
    void showNotice(const QString& text) override { inform(text); }
    bool confirm(const QString& question) override;
    void showReport(const report::ReportDisplay& report) override;

    ui::Environment m_environment;
    record::RunRecorder m_recorder; // before the run, which records through it
    codetables::CodeTable& m_table;
    ArticleRun m_run;

    QGroupBox* m_FraOri = nullptr;
    ui::RichTextBox* m_rtbOri = nullptr;
    ShowBar* m_FraShow = nullptr;
    QGroupBox* m_fraInp = nullptr;
    ui::RichTextBox* m_rtbInp = nullptr;
    QGroupBox* m_FraRight = nullptr;
    QLabel* m_lblRight = nullptr;
    CommandPanel* m_FraOpe = nullptr;
    report::RunReportWindow* m_report = nullptr; // made at the first report
};

} // namespace article
