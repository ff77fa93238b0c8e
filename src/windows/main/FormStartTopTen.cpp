// The top ten in the main window: File > Score > Level N, and the check after a game.
#include "windows/main/FormStart.h"
#include "windows/main/BoardKeys.h"
#include "logic/game/Speech.h"
#include "windows/side/FormScore.h"
#include "windows/side/FormWin.h"
#include "logic/files/ScoreTable.h"
#include "platform/Utf8.h"
#include "logic/texts/AccessTexts.h"

namespace vx {

void FormStart::MnuLItem_Click(int level) {
    if (!play_.mayRun(Command::ShowScores)) return;
    FormScore& list = openSide(formScore, Side::TopTen, [this] { return new FormScore(*this); });
    list.open();
    for (const std::string& line : play_.showScores(level)) list.addLine(QString::fromStdString(line));
}

// A name window for the next entry that waits; while one is open the others wait for it.
void FormStart::ShowNameWindow() {
    if (!play_.nameDue()) return;
    FormWin& win = openSide(formWin, Side::Name, [this] {
        return new FormWin(*this, [this](const std::string& name) {
            std::string message = play_.saveName(name).message;
            if (message.empty()) boardKeys->sayWhenActive(QString::fromUtf8(spokenText(Spoken::Saved, play_.language())));
            return message;
        }, fromUtf8(congratulationLine(play_.language())));
    });
    win.open(); // the name is typed at once, without a click first
}

} // namespace vx
