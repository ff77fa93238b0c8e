// The game's language. The configuration record stores it as an int16 (-1 English, 0 French);
// these two conversions are the only places where that number is read or written.
#pragma once

#include <cstdint>

namespace vx {

enum class Lang : uint8_t { English, French };

// The number the configuration record stores: -1 English, 0 French.
constexpr int16_t langFlag(Lang lang) { return lang == Lang::English ? -1 : 0; }
// A stored number as start-up reads it: 0 is French, any other number English.
constexpr Lang langOfFlag(int16_t flag) { return flag == 0 ? Lang::French : Lang::English; }

} // namespace vx
