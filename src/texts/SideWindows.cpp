// Opening the intro and help windows from the main window.
#include "board/FormStart.h"

namespace vx {

void FormStart::OpenIntroAtStartup() {}
void FormStart::MnuAboutItem_Click() {}
void FormStart::MnuHowItem_Click() {}

} // namespace vx
