// Start-up's configuration steps and the Options window's menu item.
#include "board/FormStart.h"

#include "files/ConfigRecord.h"
#include "files/FormOption.h"
#include "platform/Numbers.h"

#include <QDir>

namespace vx {

void FormStart::ReadConfig() {
    // By its plain name: the record lives in the start directory.
    readConfigFile(std::string(kConfigFileName), s_.configBuffer);
    // The separator goes on whatever the directory ends with, so a start at the root gives "//".
    const std::string here = QDir::currentPath().toStdString() + "/";
    s_.StartPath = here;
    const ConfigRecord record = ConfigRecord::decode(s_.configBuffer.data());
    s_.configValid = record.valid();
    if (!s_.configValid) {
        s_.DataPath = here;
        return;
    }
    s_.DataPath = trim(record.dataPath);
    if (record.language == kFalse) SetFrench();
}

void FormStart::ApplyTile() {
    if (!s_.configValid) {
        s_.board.setCurrentTile(1);
        return;
    }
    // A tile outside 0..4 leaves UsePat without a picture but still takes the number as its Tag.
    s_.board.setCurrentTile(ConfigRecord::decode(s_.configBuffer.data()).tile);
}

void FormStart::MnuSaveOptItem_Click() {
    FormOption& options = formOption.use([this] {
        FormOption::Calls calls;
        calls.chooseDataPath = [this](const std::string& folder) { s_.chooseDataPath(folder); };
        calls.save = [this] {
            const Play::OptionsSave saved = s_.saveOptions();
            return FormOption::Saved{saved.written, saved.message};
        };
        return new FormOption(*this, std::move(calls));
    });
    options.open();
}

} // namespace vx
