// The top ten in the main window: File > Score > Level N, and the check after a game.
#include "board/FormStart.h"

namespace vx {

void FormStart::MnuLItem_Click(int) {}

void FormStart::OfferTopTen(int16_t) {}

} // namespace vx
