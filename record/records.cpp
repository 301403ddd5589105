#include "record/records.h"

namespace record {

QString windowName(Window window)
{
    return window == Window::KeyPractice ? QStringLiteral("key") : QStringLiteral("article");
}

QString handName(Hand hand)
{
    return hand == Hand::Left ? QStringLiteral("left") : QStringLiteral("right");
}

} // namespace record
