// The top ten in the main window: File > Score > Level N, and the check after a game.
#include "board/FormStart.h"
#include "files/FormScore.h"
#include "files/FormWin.h"
#include "files/ScoreTable.h"

#include <type_traits>

namespace vx {

static_assert(std::is_same_v<decltype(Shared::scoreBuffer), ScoreBuffers>,
              "the shared score buffers hold one score record per level");

void FormStart::MnuLItem_Click(int level) {
    setEnabled(false);
    FormScore& list = formScore.use([this] { return new FormScore(*this); });
    RaiseWindow(&list);
    list.show();
    list.activateWindow();
    for (const std::string& line : ShowScores(s_.DataPath, level, s_.scoreBuffer))
        list.addLine(QString::fromStdString(line));
}

void FormStart::OfferTopTen(int16_t total) {
    const int level = s_.game.CurrentLevel;
    const TopTenCheck check = CheckTopTen(s_.DataPath, level, total, s_.scoreBuffer, s_.ScoreRank);
    // A name window still open from an earlier game now answers for this one.
    if (FormWin* open = formWin.get()) open->rememberCheck(check, level);
    if (check.answer == 0) return;
    FormWin& win = formWin.use([this] { return new FormWin(*this); });
    win.rememberCheck(check, level);
    RaiseWindow(&win);
    win.show();
    win.activateWindow(); // the name is typed at once, without a click first
}

} // namespace vx
