#pragma once

#include <QString>

namespace platform {

// The system's description of an error number, naming the path it concerns:
// "No such file or directory: /home/ann/practice".
[[nodiscard]] QString systemErrorText(int errorNumber, const QString& path = {});

} // namespace platform
