// Harness for window tests: a temporary start directory and recording seams.
#include "WindowTestSupport.h"

#include "board/FormResultat.h"
#include "files/FormOption.h"
#include "files/FormScore.h"
#include "files/FormWin.h"
#include "texts/FormAbout.h"
#include "texts/FormHelp.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace vx::test {

Harness::Harness() {
    oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    shared.introAtStartup = false; // the intro's own tests turn it back on
    main = std::make_unique<FormStart>(shared, services);
}

Harness::~Harness() {
    main.reset();
    QDir::setCurrent(oldCwd);
}

void Harness::start() { main->Form_Load(); }

void Harness::writeTable(const QString& name,
                         const std::vector<std::pair<std::array<int16_t, 36>, int16_t>>& grids) {
    QByteArray bytes;
    for (const auto& [cells, mark] : grids) {
        GridRecord r;
        r.cells = cells;
        r.mark = mark;
        uint8_t raw[kGridRecordSize];
        r.encode(raw);
        bytes.append(reinterpret_cast<const char*>(raw), kGridRecordSize);
    }
    QFile f(path(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

QByteArray Harness::read(const QString& name) const {
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

std::array<int16_t, 36> grid(const char* rows) {
    std::array<int16_t, 36> g{};
    int k = 0;
    for (const char* p = rows; *p && k < 36; ++p) {
        switch (*p) {
        case 'S': g[k++] = 0; break;
        case 'A': g[k++] = 1; break;
        case 'M': g[k++] = 2; break;
        case 'B': g[k++] = 3; break;
        default: break;
        }
    }
    return g;
}

std::vector<SideWindowCase> sideWindows() {
    return {
        {"score sheet",
         [](Harness& h) -> QWidget* {
             h.writeTable(QStringLiteral("Level1.dat"), {{grid("SSSSSS AAAAAA MMMMMM BBBBBB SSSSSS AAAAAA"), 0}});
             h.main->MnuLevelItem[0]->trigger();
             h.main->Solution_Click();
             return h.main->formResultat.get();
         }},
        {"name window",
         [](Harness& h) -> QWidget* {
             h.shared.DataPath = h.dir.path().toStdString() + "/";
             h.shared.game.CurrentLevel = 1;
             h.main->OfferTopTen(50);
             return h.main->formWin.get();
         }},
        {"top-ten list",
         [](Harness& h) -> QWidget* {
             h.main->MnuLItem_Click(1);
             return h.main->formScore.get();
         }},
        {"Options",
         [](Harness& h) -> QWidget* {
             h.main->MnuSaveOptItem_Click();
             return h.main->formOption.get();
         }},
        {"help",
         [](Harness& h) -> QWidget* {
             h.main->MnuHowItem_Click();
             return h.main->formHelp.get();
         }},
        {"intro from the menu",
         [](Harness& h) -> QWidget* {
             h.main->MnuAboutItem_Click();
             return h.main->formAbout.get();
         }},
    };
}

} // namespace vx::test
