// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace YAML {
class Exception;
}

namespace ime {

// Where and why yaml-cpp stopped reading a file, in Chinese: "第 3 行第 5 列：映射没有正确结束".
// yaml-cpp's own reasons are English; the common ones are said in Chinese, the rest as "格式有误".
[[nodiscard]] QString yamlErrorText(const YAML::Exception& error);

} // namespace ime
