// The game object's operations: each checks the phase, changes the state, answers what to show.
#include "logic/game/Play.h"

#include "logic/rules/Editor.h"
#include "logic/files/ConfigRecord.h"
#include "logic/files/Numbers.h"
#include "logic/texts/Captions.h"

namespace vx {

// Rows follow the column order of the comment below: in Scored, mainWindow is false, so every
// command is refused while the score sheet is open. In Editing, fileMenu is false, which keeps
// level starts and the score lists out of the editor. A value outside the four phases falls
// through to the NoGame row.
ControlStates controlsFor(Phase phase) {
    //                    file   vornix option create save   abort  frame1 hint+bulb main
    switch (phase) {
    case Phase::NoGame: return {true, true, true, true, false, false, false, true, true};
    case Phase::Playing: return {true, false, false, true, false, false, true, true, true};
    case Phase::Scored: return {true, false, false, true, false, false, false, true, false};
    case Phase::Editing: return {false, true, true, false, true, true, true, false, true};
    }
    return controlsFor(Phase::NoGame);
}

// mainWindow is checked first, so no command passes in Scored. Background, Reveal and Help then
// ignore the phase; the others follow their menu. For example, in Playing patternMenu is false, so
// Create is refused although createItem is true.
bool mayRun(Phase phase, Command command) {
    const ControlStates c = controlsFor(phase);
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

// Only the name window leaves the main window usable, so the player can go on with the board while
// a name waits to be saved.
SideRule sideRule(Side side) {
    //                                  usable beside  pauses the clock
    switch (side) {
    case Side::Sheet: return {false, false}; // the bulb stopped the clock already
    case Side::Name: return {true, false};
    case Side::TopTen: return {false, true};
    case Side::Options: return {false, false};
    case Side::Help: return {false, true};
    case Side::About: return {false, true};
    }
    return {false, false};
}

Play::Play() = default;

// Any open side window except the name window blocks input, as does the intro still to come. A
// count above zero is enough, so two help windows block until both have closed.
bool Play::mainUsable() const {
    if (!controls().mainWindow || introDue_) return false;
    for (int i = 0; i < kSides; ++i)
        if (open_[static_cast<size_t>(i)] > 0 && !sideRule(static_cast<Side>(i)).leavesMainUsable) return false;
    return true;
}

// The clock needs all of these: the Playing phase, a start after the level message, that message
// closed, and no pausing side window open.
bool Play::clockOn() const {
    if (phase_ != Phase::Playing || !clockStarted_ || levelMessageOpen_) return false;
    for (int i = 0; i < kSides; ++i)
        if (open_[static_cast<size_t>(i)] > 0 && sideRule(static_cast<Side>(i)).pausesClock) return false;
    return true;
}

// The count stops at 255 rather than wrap to zero, which would unblock the main window. Opening a
// name window takes the oldest waiting entry, so entries are named in the order their checks found
// them.
void Play::openSide(Side side) {
    uint8_t& n = open_[static_cast<size_t>(side)];
    if (n < UINT8_MAX) ++n;
    if (side == Side::About) introDue_ = false;
    if (side == Side::Name && !waiting_.empty()) {
        named_ = waiting_.front();
        waiting_.pop_front();
    }
}

// The count never goes below zero, and the entry is dropped only when the last name window has
// closed.
void Play::closeSide(Side side) {
    uint8_t& n = open_[static_cast<size_t>(side)];
    if (n > 0) --n;
    // Closed without Save, the name window's entry goes: the player chose not to store it.
    if (side == Side::Name && n == 0) named_.reset();
}

void Play::beginRun() {
    setLanguage(Lang::English);
    IntroSound = kTrue;
    GridLoaded = kFalse;
}

// DataPath is the trimmed path from the record; a record without the signature leaves DataPath at
// the start folder and returns false, so the language stays English.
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

// Without a valid record the tile is 1; the board is reset after the tile is set, so it starts on
// that tile.
void Play::applySavedTile() {
    board_.setCurrentTile(configValid ? ConfigRecord::decode(configBuffer.data()).tile : 1);
    board_.reset();
}

void Play::chooseDataPath(const std::string& folder) {
    // No folder named is no choice: the data folder stays, rather than become the root.
    if (folder.empty()) return;
    DataPath = folder + "/";
}

// The record is encoded into configBuffer only when the path fits, so a refused path leaves the
// buffer as it was. configValid is set before the write, so a failed write still leaves the buffer
// valid for applySavedTile.
ConfigSave Play::saveOptions() {
    ConfigSave out;
    const ConfigRecord record = makeConfig(DataPath, board_.usePatTag, language_);
    // Storing a cut or altered path would send the next start to another directory: say why instead.
    switch (fitDataPath(record.dataPath)) {
    case PathFit::TooLong:
        out.message = std::string(pathFaultText(PathFault::TooLong, language_));
        return out;
    case PathFit::NotInCodePage:
        out.message = std::string(pathFaultText(PathFault::NotStorable, language_));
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

std::string Play::failureText() const { return std::string(messageText(Message::LoadFailed, language_)); }

// The phase and counters change before the grid is read, so a failed load still ends the game that
// was under way.
Play::LevelStart Play::startLevel(int level) {
    LevelStart out;
    if (!mayRun(Command::NewLevel) || level < 1 || level > 4) return out;
    out.ran = true;
    // A game under way is dropped without a score sheet, its clock with it.
    phase_ = Phase::Playing;
    clockStarted_ = false;
    counters_.PenaltyMinutes = counters_.HintCount = counters_.RightCount = counters_.WrongCount = 0;
    counters_.CurrentLevel = static_cast<int16_t>(level);

    GridRecord& buffer = gridBuffer[static_cast<size_t>(level - 1)];
    const GridLoad load = loadGridFile(DataPath + gridFileName(level), buffer);
    if (!load.ok) {
        // As between games, the clock stopped; the rest as it was.
        phase_ = Phase::NoGame;
        out.message = failureText();
        return out;
    }
    loadHidden(board_, buffer);
    points_ = "000";
    time_ = "00:00:00";
    counters_.Score = 0;
    for (int k = 0; k < kCells; ++k) board_.setPicture(k, board_.usePatPicture);
    counters_.Seconds = counters_.Hours = counters_.Minutes = 0;
    GridLoaded = kTrue;
    // The clock starts once the player has read which grid comes next.
    levelMessageOpen_ = true;
    out.loaded = true;
    // load.k and load.count give the grid's place, for example " playing Pattern 3 of 7".
    out.message = " playing Pattern " + std::to_string(load.k) + " of " + std::to_string(load.count);
    return out;
}

// The clock starts only if the phase is still Playing when the message closes.
void Play::levelMessageDismissed() {
    if (!levelMessageOpen_) return;
    levelMessageOpen_ = false;
    if (phase_ == Phase::Playing) clockStarted_ = true;
}

bool Play::tick() {
    if (!clockOn()) return false;
    clockTick(counters_);
    time_ = clockText(counters_);
    return true;
}

// In the editor frame1 is true but hintAndBulb is false, so only the motif buttons below
// kHintPicture drop there.
bool Play::mayDrop(int button) const {
    const ControlStates c = controls();
    if (!mainUsable() || !c.frame1 || button < 0 || button > kHintPicture) return false;
    return button < kHintPicture || c.hintAndBulb;
}

bool Play::drop(int k, int button) {
    if (!mayDrop(button) || k < 0 || k >= kCells) return false;
    dropOnCell(board_, counters_, k, button);
    // Only the hint changes the score shown during play, so only then is the points label
    // rewritten.
    if (button == kHintPicture) points_ = std::to_string(counters_.Score);
    return true;
}

void Play::clickCell(int k) {
    if (k < 0 || k >= kCells) return;
    board_.Cell_Click(k);
}

Play::Outcome Play::reveal() {
    Outcome out;
    if (!mayRun(Command::Reveal)) return out;
    out.ran = true;
    if (GridLoaded != kTrue) {
        out.message = std::string(messageText(Message::NoGridLoaded, language_));
        return out;
    }
    // GridLoaded is cleared after the reveal, so a second reveal gets the no-grid message.
    revealBoard(board_);
    GridLoaded = kFalse;
    return out;
}

std::optional<ScoreSheet> Play::bulb() {
    const ControlStates c = controls();
    if (phase_ != Phase::Playing || !mainUsable() || !c.frame1 || !c.hintAndBulb) return std::nullopt;
    // The clock stops and the level message counts as closed before scoring, so no tick lands on a
    // scored game.
    clockStarted_ = false;
    levelMessageOpen_ = false;
    scoreBoard(board_, counters_);
    sheet_ = makeSheet(counters_);
    phase_ = Phase::Scored;
    points_ = std::to_string(sheet_.total);
    return sheet_;
}

Play::SheetClose Play::closeSheet() {
    SheetClose out;
    if (phase_ != Phase::Scored) return out;
    out.ran = true;
    phase_ = Phase::NoGame;
    markResults(board_);
    // The total is rounded to 16 bits before the check, and the name window is offered only if no
    // other is open; otherwise the entry waits in the queue.
    out.offerName = checkTopTen(counters_.CurrentLevel, cint16(static_cast<double>(sheet_.total))) && nameDue();
    return out;
}

// A failed check answers 1 with failed set: it is queued with rank 0, so its Save stores nothing
// and shows the message. An answer of 0 queues nothing.
bool Play::checkTopTen(int level, int16_t total) {
    const TopTenCheck check = CheckTopTen(DataPath, level, total, scoreBuffer);
    if (check.answer != 0)
        waiting_.push_back(TopTenEntry{DataPath, static_cast<int16_t>(level), check.rankFound() ? check.answer : int16_t{0}, total, check.failed, check.seen});
    return check.answer != 0;
}

std::vector<std::string> Play::showScores(int level) { return ShowScores(DataPath, level, scoreBuffer); }

Play::Outcome Play::saveName(const std::string& name) {
    Outcome out;
    out.ran = true;
    // Placed again by the table as it is now, under its lock: another copy may have changed it.
    TopTenCheck check{named_ ? named_->rank : int16_t{0}, !named_ || named_->failed};
    if (named_) check.seen = named_->seen;
    const bool stored = named_ && WriteScore(named_->dataPath, named_->level, check, named_->total, name,
                                           scoreBuffer) == SaveOutcome::Stored;
    // The entry is used once: a second Save from the same window finds none.
    named_.reset();
    if (!stored) out.message = std::string(messageText(Message::ScoreNotStored, language_));
    return out;
}

bool Play::create() {
    if (!mayRun(Command::Create)) return false;
    phase_ = Phase::Editing;
    clockStarted_ = false;
    board_.reset();
    GridLoaded = kFalse;
    points_ = "000";
    time_ = "00:00:00";
    return true;
}

Play::Outcome Play::saveGrid(int level) {
    Outcome out;
    if (!mayRun(Command::SaveGrid)) return out;
    out.ran = true;
    GridRecord scratch;
    // A level outside 1..4 uses a throwaway buffer, so AppendGrid never indexes past the four
    // level buffers.
    GridRecord& buffer = level >= 1 && level <= 4 ? gridBuffer[static_cast<size_t>(level - 1)] : scratch;
    switch (AppendGrid(board_.PlayerGrid, DataPath, level, buffer)) {
    case GridAppend::NotWritten:
        // Keep the drawing so the player can mend the data directory and save again.
        out.message = std::string(messageText(Message::GridNotSaved, language_));
        return out;
    case GridAppend::LevelFull:
        // Keep the drawing so the player can save it to another level.
        out.message = std::string(messageText(Message::LevelFull, language_));
        return out;
    case GridAppend::Incomplete:
        out.message = std::string(vx::savePrompt(language_));
        break;
    case GridAppend::Appended:
        break;
    }
    // Both an incomplete grid, after its prompt, and a stored grid end the editor; the two
    // failures above return first and keep the drawing.
    endEditor();
    return out;
}

bool Play::abort() {
    if (!mayRun(Command::Abort)) return false;
    endEditor();
    return true;
}

// Shared by Abort and a finished save, so both leave the same NoGame phase and empty board.
void Play::endEditor() {
    phase_ = Phase::NoGame;
    board_.reset();
}

void Play::chooseTile(int i) {
    board_.ComMotif_Click(i);
}

void Play::setLanguage(Lang lang) { language_ = lang; }

} // namespace vx
