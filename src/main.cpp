// Vornix: a puzzle of four motifs hidden on a six-by-six board.
#include "windows/main/FormStart.h"
#include "platform/AppStyle.h"
#include "platform/OneCopy.h"
#include "platform/Picture.h"
#include "logic/game/Session.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[]) {
    // One copy per start folder: a second start brings the first forward and is done.
    vx::OneCopy copy(QDir::currentPath());
    if (copy.claim() == vx::OneCopy::Claim::Other) {
        copy.askToRaise();
        return 0;
    }

    // Fontconfig reads its configuration and its font caches on the other core while Qt starts
    // up, instead of when the main window first measures its menus: a few milliseconds off the
    // main window's first drawing. Fontconfig loads its state once per process, safely from any
    // thread; should Qt ask before this is done, each builds it and the first one is kept.
    std::jthread fontconfigAhead([] { FcInit(); });

    // Before Qt picks its platform: windows at exact places need X, also on a Wayland desktop.
    const std::string platform = vx::chooseQtPlatform([](const char* name) { return std::getenv(name); });
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    QApplication app(argc, argv);
    // Programs the game starts (the mail link) choose their own platform.
    if (!platform.empty()) qunsetenv("QT_QPA_PLATFORM");
    app.setApplicationName(QStringLiteral("Vornix"));
    app.setDesktopFileName(QStringLiteral("org.example.vornix.vornix"));
    vx::useDesktopStyle();
    // A scaled screen draws the icons through Qt's SVG image plugin: a missing one is told now.
    QList<qreal> ratios;
    for (const QScreen* screen : QGuiApplication::screens()) ratios << screen->devicePixelRatio();
    if (const QString note = vx::missingSvgPluginNote(ratios); !note.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(note));

    vx::Play play;
    vx::QtMessageBox messages;
    vx::SdlSound sound;
    vx::DesktopMail mail;
    vx::Services services{&messages, &sound, &mail};

    vx::FormStart main(play, services);
    QObject::connect(&copy, &vx::OneCopy::raiseRequested, &main, [&main] { vx::bringForward(&main); });
    main.Form_Load();
    // Later starts are answered from here on (until then they wait a moment and try again).
    copy.listen();
    return app.exec();
}
