// Vornix: a puzzle of four motifs hidden on a six-by-six board.
#include "board/FormStart.h"
#include "platform/Sound.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Vornix"));
    app.setDesktopFileName(QStringLiteral("org.example.vornix.Vornix"));

    vx::Play play;
    vx::QtMessageBox messages;
    vx::SdlSound sound;
    vx::DesktopMail mail;
    vx::Services services{&messages, &sound, &mail};

    vx::FormStart main(play, services);
    main.Form_Load();
    return app.exec();
}
