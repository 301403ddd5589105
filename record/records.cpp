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
