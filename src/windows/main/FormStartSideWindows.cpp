// Opening the intro and help windows from the main window.
#include "windows/main/FormStart.h"

#include "windows/side/FormAbout.h"
#include "windows/side/FormHelp.h"

namespace vx {

namespace {

FormAbout* makeAbout(FormStart& main, Play& s) {
    FormAbout::Calls calls;
    calls.tick = [&s] { return s.introTick(); };
    calls.ticks = [&s] { return s.introTicks(); };
    calls.closed = [&s] { s.introClosed(); };
    calls.soundPath = QString::fromStdString(s.startPath()) + QStringLiteral("sound3.wav");
    return new FormAbout(main, std::move(calls));
}

} // namespace

void FormStart::OpenIntroAtStartup() {
    // The game holds this window from its first drawing; the render keeps it disabled until the
    // intro closes by itself.
    FormAbout& about = openSide(formAbout, Side::About, [this] { return makeAbout(*this, play_); });
    about.placeOverBoard();
    about.show();
    about.setEnabled(false); // it takes no input and closes by itself
}

void FormStart::MnuAboutItem_Click() {
    FormAbout& about = openSide(formAbout, Side::About, [this] { return makeAbout(*this, play_); });
    about.placeOverBoard();
    about.setEnabled(true); // closable with its close box
    about.open();           // and with the keyboard
}

void FormStart::MnuHowItem_Click() {
    FormHelp& help = openSide(formHelp, Side::Help, [this] { return new FormHelp(*this); });
    help.open();
}

} // namespace vx
