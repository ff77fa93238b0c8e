// Wave playback with SDL2.
#include "platform/Sound.h"

namespace vx {

bool SdlSound::playWave(const QString&) { return false; }

} // namespace vx
