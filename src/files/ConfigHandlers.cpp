// Start-up's configuration steps and the Options window's menu item.
#include "board/FormStart.h"

#include <QDir>

namespace vx {

void FormStart::ReadConfig() {
    s_.StartPath = QDir::currentPath().toStdString() + "/";
    s_.DataPath = s_.StartPath;
}

void FormStart::ApplyTile() { s_.board.setCurrentTile(1); }

void FormStart::MnuSaveOptItem_Click() {}

} // namespace vx
