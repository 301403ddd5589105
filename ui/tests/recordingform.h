// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form.h"

#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QVBoxLayout>

// A form that writes down every key its handlers see ("d87" down, "u87" up) and lets the test
// choose which keys it keeps from the focused control.
class RecordingForm final : public ui::Form {
public:
    RecordingForm()
    {
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        layout->addWidget(first);
        layout->addWidget(second);
        setKeyPreview(true);
    }

    QStringList seen;
    QSet<int> consumed;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;

protected:
    KeyRoute keyDown(int virtualKey, quint64) override
    {
        seen << QStringLiteral("d%1").arg(virtualKey);
        return consumed.contains(virtualKey) ? KeyRoute::Consumed : KeyRoute::ToFocusedControl;
    }
    KeyRoute keyUp(int virtualKey, quint64) override
    {
        seen << QStringLiteral("u%1").arg(virtualKey);
        return consumed.contains(virtualKey) ? KeyRoute::Consumed : KeyRoute::ToFocusedControl;
    }
    // "lost", and "regained" with the codes of the keys held: "regained 74".
    void keysLost() override { seen << QStringLiteral("lost"); }
    void keysRegained(const platform::vk::KeySet& held) override
    {
        QString entry = QStringLiteral("regained");
        for (size_t key = 0; key < held.size(); ++key) {
            if (held.test(key))
                entry += QStringLiteral(" %1").arg(key);
        }
        seen << entry;
    }
};
