// Start-up's configuration steps and the Options window's menu item.
#include "windows/main/FormStart.h"

#include "windows/side/FormOption.h"

#include <QDir>

namespace vx {

void FormStart::ReadConfig() {
    // The separator goes on whatever the directory ends with, so a start at the root gives "//".
    if (play_.loadConfig(QDir::currentPath().toStdString() + "/")) SetFrench();
}

void FormStart::ApplyTile() { play_.applySavedTile(); }

void FormStart::MnuSaveOptItem_Click() {
    FormOption& options = openSide(formOption, Side::Options, [this] {
        FormOption::Calls calls;
        calls.chooseDataPath = [this](const std::string& folder) { play_.chooseDataPath(folder); };
        calls.save = [this] { return play_.saveOptions(); };
        return new FormOption(*this, std::move(calls));
    });
    options.open();
}

} // namespace vx
