// The top ten in the main window: File > Score > Level N, and the check after a game.
#include "board/FormStart.h"
#include "board/BoardKeys.h"
#include "files/FormScore.h"
#include "files/FormWin.h"
#include "files/ScoreTable.h"
#include "texts/AccessTexts.h"

namespace vx {

void FormStart::MnuLItem_Click(int level) {
    if (!s_.mayRun(Command::ShowScores)) return;
    FormScore& list = formScore.use([this] { return new FormScore(*this); });
    list.open();
    for (const std::string& line : ShowScores(s_.DataPath, level, s_.scoreBuffer))
        list.addLine(QString::fromStdString(line));
}

void FormStart::OfferTopTen(int16_t total) {
    if (s_.checkTopTen(total)) ShowNameWindow();
}

void FormStart::ShowNameWindow() {
    FormWin& win = formWin.use([this] {
        return new FormWin(*this, [this](const std::string& name) {
            std::string message = s_.saveName(name).message;
            if (message.empty()) boardKeys->sayWhenActive(QString::fromUtf8(spokenText(Spoken::Saved, s_.LangEnglish)));
            return message;
        });
    });
    win.open(); // the name is typed at once, without a click first
}

} // namespace vx
