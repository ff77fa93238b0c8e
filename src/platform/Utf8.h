// The game's text tables are UTF-8; the windows show them as QStrings.
#pragma once

#include <QString>

#include <string_view>

namespace vx {

inline QString fromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace vx
