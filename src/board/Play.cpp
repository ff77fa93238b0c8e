// The game object's operations: each checks the phase, changes the state, answers what to show.
#include "board/Play.h"

#include "editor/Editor.h"
#include "files/ConfigRecord.h"
#include "platform/Numbers.h"
#include "texts/Captions.h"

namespace vx {

// Gives the controls each phase allows, in the order of the columns above. Playing, for instance,
// turns on the File menu, Create, the motif row, hint and bulb, and the main window, while the
// Vornix and Option menus, Save and Abort stay off. Scored turns even the main window off. Any
// other value falls back to NoGame.
Controls controlsFor(Phase phase) {
    //                    file   vornix option create save   abort  frame1 hint+bulb main
    switch (phase) {
    case Phase::NoGame: return {true, true, true, true, false, false, false, true, true};
    case Phase::Playing: return {true, false, false, true, false, false, true, true, true};
    case Phase::Scored: return {true, false, false, true, false, false, false, true, false};
    case Phase::Editing: return {false, true, true, false, true, true, true, false, true};
    }
    return controlsFor(Phase::NoGame);
}

// Nothing runs while the main window is off, as in Scored. Otherwise a command needs its menu and
// also its item. For example, Create in Playing fails on the Vornix menu even though its item is
// on. Background, Reveal and Help need only the main window.
bool mayRun(Phase phase, Command command) {
    const Controls c = controlsFor(phase);
    if (!c.mainWindow) return false;
    switch (command) {
    case Command::NewLevel:
    case Command::ShowScores:
    case Command::Exit: return c.fileMenu;
    case Command::Create: return c.patternMenu && c.createItem;
    case Command::SaveGrid: return c.patternMenu && c.saveMenu;
    case Command::Abort: return c.patternMenu && c.abortItem;
    case Command::Config: return c.optionMenu;
    case Command::Background:
    case Command::Reveal:
    case Command::Help: return true;
    }
    return false;
}

Play::Play() : SavePrompt(savePrompt(Lang::English)) {}

void Play::beginRun() {
    setLanguage(Lang::English);
    IntroSound = kTrue;
    GridLoaded = kFalse;
}

// Answers whether the record asks for French and leaves the switch to the caller. Without a valid
// record the data folder is the start folder and the answer is false.
bool Play::loadConfig(const std::string& startFolder) {
    readConfigFile(std::string(kConfigFileName), configBuffer);
    StartPath = startFolder;
    const ConfigRecord record = ConfigRecord::decode(configBuffer.data());
    configValid = record.valid();
    if (!configValid) {
        DataPath = startFolder;
        return false;
    }
    DataPath = trim(record.dataPath);
    return langOfFlag(record.language) == Lang::French;
}

void Play::applySavedTile() {
    board.setCurrentTile(configValid ? ConfigRecord::decode(configBuffer.data()).tile : 1);
}

void Play::chooseDataPath(const std::string& folder) {
    // No folder named is no choice: the data folder stays, rather than become the root.
    if (folder.empty()) return;
    DataPath = folder + "/";
}

// If the path cannot be stored, the buffer, configValid and the file stay untouched and only the
// message is filled. Otherwise the record is encoded, marked valid and written into the start
// folder.
ConfigSave Play::saveOptions() {
    ConfigSave out;
    const ConfigRecord record = makeConfig(DataPath, board.usePatTag, LangEnglish);
    // Storing a cut or altered path would send the next start to another directory: say why instead.
    switch (fitDataPath(record.dataPath)) {
    case PathFit::TooLong:
        out.message = std::string(pathFaultText(PathFault::TooLong, LangEnglish));
        return out;
    case PathFit::NotInCodePage:
        out.message = std::string(pathFaultText(PathFault::NotStorable, LangEnglish));
        return out;
    case PathFit::Fits:
        break;
    }
    record.encode(configBuffer.data());
    configValid = true;
    out.written = writeConfigFile(StartPath + std::string(kConfigFileName), configBuffer);
    return out;
}

void Play::introClosed() {
    IntroTicks = 0;
    IntroSound = 0;
}

std::string Play::failureText() const { return std::string(messageText(Message::LoadFailed, LangEnglish)); }

Play::LevelStart Play::startLevel(int level) {
    LevelStart out;
    if (!mayRun(Command::NewLevel) || level < 1 || level > 4) return out;
    out.ran = true;
    // A game under way is dropped without a score sheet.
    phase_ = Phase::Playing;
    // These counters are cleared before the grid is read, so a failed load clears them too. The
    // score and clock are reset only after a good load.
    game.PenaltyMinutes = game.HintCount = game.RightCount = game.WrongCount = 0;
    game.CurrentLevel = static_cast<int16_t>(level);

    // Each level reads into its own buffer; level 2, for example, uses index 1.
    GridRecord& buffer = gridBuffer[static_cast<size_t>(level - 1)];
    const GridLoad load = loadGridFile(DataPath + gridFileName(level), buffer);
    if (!load.ok) {
        // As between games; the rest as it was, a running clock included.
        phase_ = Phase::NoGame;
        out.message = failureText();
        return out;
    }
    loadHidden(board, buffer);
    points_ = "000";
    time_ = "00:00:00";
    game.Score = 0;
    for (int k = 0; k < kCells; ++k) board.setPicture(k, board.usePatPicture);
    game.Seconds = game.Hours = game.Minutes = 0;
    GridLoaded = kTrue;
    // A clock still running from an abandoned game does not count while the player reads which
    // grid comes next.
    levelMessageOpen_ = true;
    out.loaded = true;
    // With load.k = 3 and load.count = 7 the message reads " playing Pattern 3 of 7".
    out.message = " playing Pattern " + std::to_string(load.k) + " of " + std::to_string(load.count);
    return out;
}

// Runs once per level message. The clock starts only if the game is still under way by then.
void Play::levelMessageDismissed() {
    if (!levelMessageOpen_) return;
    levelMessageOpen_ = false;
    if (phase_ == Phase::Playing) clockOn_ = true;
}

// Answers false when the clock is off or the level message is still open, so the caller leaves the
// time display alone.
bool Play::tick() {
    if (!clockOn_ || levelMessageOpen_) return false;
    clockTick(game);
    time_ = clockText(game);
    return true;
}

// Buttons 0 to kHintPicture - 1 need only the motif row and the main window. The hint itself also
// needs hint and bulb, which the Editing phase turns off.
bool Play::mayDrop(int button) const {
    const Controls c = controls();
    if (!c.mainWindow || !c.frame1 || button < 0 || button > kHintPicture) return false;
    return button < kHintPicture || c.hintAndBulb;
}

bool Play::drop(int k, int button) {
    if (!mayDrop(button) || k < 0 || k >= kCells) return false;
    dropOnCell(board, game, k, button);
    // Only a hint changes the points shown.
    if (button == kHintPicture) points_ = std::to_string(game.Score);
    return true;
}

void Play::clickCell(int k) {
    if (k < 0 || k >= kCells) return;
    board.Cell_Click(k);
}

// ran is false only when the main window is off. Clearing GridLoaded makes a second reveal answer
// with the message instead.
Play::Outcome Play::reveal() {
    Outcome out;
    if (!mayRun(Command::Reveal)) return out;
    out.ran = true;
    if (GridLoaded != kTrue) {
        out.message = std::string(messageText(Message::NoGridLoaded, LangEnglish));
        return out;
    }
    revealBoard(board);
    GridLoaded = kFalse;
    return out;
}

// Works only in Playing. It stops the clock, drops any pending level message, scores the board and
// moves to Scored, whose controls turn the main window off until closeSheet runs.
std::optional<ScoreSheet> Play::bulb() {
    const Controls c = controls();
    if (phase_ != Phase::Playing || !c.frame1 || !c.hintAndBulb) return std::nullopt;
    clockOn_ = false;
    levelMessageOpen_ = false;
    scoreBoard(board, game);
    sheet_ = makeSheet(game);
    phase_ = Phase::Scored;
    points_ = std::to_string(sheet_.total);
    return sheet_;
}

Play::SheetClose Play::closeSheet() {
    SheetClose out;
    if (phase_ != Phase::Scored) return out;
    out.ran = true;
    phase_ = Phase::NoGame;
    markResults(board);
    out.offerName = checkTopTen(cint16(static_cast<double>(sheet_.total)));
    return out;
}

// entry_ is kept for saveName only when a rank was found. The answer decides whether the name
// window is offered.
bool Play::checkTopTen(int16_t total) {
    const int level = game.CurrentLevel;
    const TopTenCheck check = CheckTopTen(DataPath, level, total, scoreBuffer, ScoreRank);
    if (check.rankFound())
        entry_ = TopTenEntry{DataPath, static_cast<int16_t>(level), ScoreRank, total, check.seen};
    else
        entry_.reset();
    return check.answer != 0;
}

// Without a pending entry nothing is written and the failure message is returned. The entry is
// dropped either way, so one result is written at most once.
Play::Outcome Play::saveName(const std::string& name) {
    Outcome out;
    out.ran = true;
    // Placed again by the table as it is now, under its lock: another copy may have changed it.
    TopTenCheck check{entry_ ? entry_->rank : int16_t{0}, false};
    if (entry_) check.seen = entry_->seen;
    const bool stored = entry_ && WriteScore(entry_->dataPath, entry_->level, check, entry_->total, name,
                                           scoreBuffer) == SaveOutcome::Stored;
    entry_.reset();
    if (!stored) out.message = std::string(messageText(Message::ScoreNotStored, LangEnglish));
    return out;
}

bool Play::create() {
    if (!mayRun(Command::Create)) return false;
    phase_ = Phase::Editing;
    board.reset();
    GridLoaded = kFalse;
    GridSaved = kFalse;
    points_ = "000";
    time_ = "00:00:00";
    return true;
}

Play::Outcome Play::saveGrid(int level) {
    Outcome out;
    if (!mayRun(Command::SaveGrid)) return out;
    out.ran = true;
    GridRecord scratch;
    // A level outside 1 to 4 goes through a scratch buffer, so none of the per-level buffers
    // change.
    GridRecord& buffer = level >= 1 && level <= 4 ? gridBuffer[static_cast<size_t>(level - 1)] : scratch;
    switch (AppendGrid(board.PlayerGrid, DataPath, level, buffer)) {
    case GridAppend::NotWritten:
        // Keep the drawing so the player can mend the data directory and save again.
        GridSaved = kFalse;
        out.message = std::string(messageText(Message::GridNotSaved, LangEnglish));
        return out;
    case GridAppend::Incomplete:
        GridSaved = kFalse;
        out.message = SavePrompt;
        break;
    case GridAppend::Appended:
        GridSaved = kFalse; // the save has been handled
        break;
    }
    // Incomplete and Appended both end editing. Only NotWritten returns early, keeping the drawing
    // and the Editing phase.
    endEditor();
    return out;
}

bool Play::abort() {
    if (!mayRun(Command::Abort)) return false;
    endEditor();
    return true;
}

void Play::endEditor() {
    phase_ = Phase::NoGame;
    board.reset();
}

void Play::chooseTile(int i) {
    tilesShown_ = false;
    board.ComMotif_Click(i);
}

// SavePrompt follows the language, so saveGrid's Incomplete message matches it.
void Play::setLanguage(Lang lang) {
    LangEnglish = lang;
    SavePrompt = std::string(savePrompt(lang));
}

} // namespace vx
