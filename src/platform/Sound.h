// Sound through SDL2: a wave file played to its end.
#pragma once

#include "platform/Services.h"

namespace vx {

class SdlSound final : public SoundSeam {
public:
    bool playWave(const QString& path) override;
};

} // namespace vx
