// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QRadioButton;

namespace stats {

// A caption and a row of radio buttons, one per choice, the first checked at the start; one is
// checked at a time.
class ChoiceRow final : public QWidget {
    Q_OBJECT
public:
    struct Choice {
        QString text;
        QString objectName;
    };

    ChoiceRow(const QString& caption, const QList<Choice>& choices, QWidget* parent = nullptr);

    // Checks the choice at `index`, as shown, without telling.
    void choose(int index);
    [[nodiscard]] QRadioButton* option(int index) const { return m_options[index]; }

signals:
    // The learner checked another choice.
    void chosenChanged(int index);

private:
    QList<QRadioButton*> m_options;
};

} // namespace stats
