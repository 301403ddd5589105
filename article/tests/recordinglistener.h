// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "article/logic/wordlistener.h"

#include <QStringList>

#include <algorithm>
#include <vector>

// Stands in for the boxes of the article window: keeps the source text with the colour of every
// character and the selection, the input box's text, and the messages asked for.
class RecordingListener final : public article::WordListener {
public:
    void setSourceText(const QString& text) override
    {
        source = text;
        colours.assign(std::size_t(text.size()), platform::colours::Black);
        selStart = selLength = 0;
    }
    void selectSource(qsizetype start, qsizetype length) override
    {
        selStart = std::clamp<qsizetype>(start, 0, source.size());
        selLength = std::clamp<qsizetype>(length, 0, source.size() - selStart);
    }
    void colourSourceSelection(platform::Rgb colour) override
    {
        std::fill_n(colours.begin() + selStart, selLength, colour);
        colouredCount += selLength;
    }
    void collapseSourceSelection() override { selLength = 0; }
    void setTypedText(const QString& text) override
    {
        typed = text;
        ++typedSets;
    }
    void appendTypedText(const QString& text) override { typed += text; }
    void focusInput() override { ++inputFocused; }
    void displayChanged() override { ++displayChanges; }
    void showError(const QString& text) override { messages << text; }
    void showNotice(const QString& text) override { messages << text; }
    bool confirm(const QString& question) override
    {
        messages << question;
        return false;
    }
    void showReport(const report::ReportDisplay& report) override { reports << report; }

    // The colours of the source text, one letter a character: k black, b blue, r red.
    QString colourMap() const
    {
        QString map;
        for (const platform::Rgb& colour : colours)
            map += colour == platform::colours::Blue ? u'b'
                : colour == platform::colours::Red   ? u'r'
                                                     : u'k';
        return map;
    }

    QList<report::ReportDisplay> reports;
    QString source;
    std::vector<platform::Rgb> colours;
    qsizetype selStart = 0;
    qsizetype selLength = 0;
    QString typed;
    // What the colouring and the input box cost: characters coloured, and whole texts set.
    qsizetype colouredCount = 0;
    int typedSets = 0;
    int inputFocused = 0;
    int displayChanges = 0;
    QStringList messages;
};
