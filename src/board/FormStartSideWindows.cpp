// Opening the intro and help windows from the main window.
#include "board/FormStart.h"

#include "platform/Form.h"
#include "texts/FormAbout.h"
#include "texts/FormHelp.h"

namespace vx {

void FormStart::OpenIntroAtStartup() {
    if (!s_.introAtStartup) return;
    // The first use creates the window: its Form_Load disables this window and shows the intro.
    FormAbout& about = formAbout.use([this] { return new FormAbout(*this); });
    about.placeOverBoard();
    about.show();
    about.setEnabled(false); // it takes no input and closes by itself
}

void FormStart::MnuAboutItem_Click() {
    FormAbout& about = formAbout.use([this] { return new FormAbout(*this); });
    about.placeOverBoard();
    about.setEnabled(true); // closable with its close box
    about.show();
}

void FormStart::MnuHowItem_Click() {
    setEnabled(false);
    FormHelp& help = formHelp.use([this] { return new FormHelp(*this); });
    RaiseWindow(&help);
}

} // namespace vx
