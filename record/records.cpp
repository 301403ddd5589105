#include "record/records.h"

#include "platform/virtualkeys.h"

#include <QStringList>

namespace record {

QString windowName(Window window)
{
    return window == Window::KeyPractice ? QStringLiteral("key") : QStringLiteral("article");
}

QString handName(Hand hand)
{
    return hand == Hand::Left ? QStringLiteral("left") : QStringLiteral("right");
}

QString expectedText(const Stroke& stroke)
{
    if (!stroke.expected.isEmpty() || !stroke.typed.isEmpty())
        return stroke.expected;
    QString text;
    for (const HandLetter& hand : stroke.letters) {
        if (!hand.expected.isNull())
            text += hand.expected;
    }
    return text;
}

QString typedText(const Stroke& stroke)
{
    if (!stroke.expected.isEmpty() || !stroke.typed.isEmpty())
        return stroke.typed;
    QString text;
    for (const HandLetter& hand : stroke.letters)
        text += hand.typed.isNull() ? QChar(u'-') : hand.typed;
    return text;
}

QString keysText(std::span<const quint8> keys)
{
    QStringList names;
    for (const quint8 key : keys) {
        if (key != 0)
            names.append(platform::vk::keyName(key));
    }
    return names.join(u'+');
}

} // namespace record
