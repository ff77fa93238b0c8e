// Harness for window tests: a temporary start directory and recording seams.
#include "WindowTestSupport.h"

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

} // namespace vx::test
