// The language switch of the main window: the game takes the language, then the 25 captions and
// every screen reader text follow it.
#include "windows/main/BoardKeys.h"
#include "windows/main/FormStart.h"

#include "platform/Utf8.h"
#include "logic/texts/Captions.h"

#include <QAction>
#include <QMenu>

namespace vx {

namespace {

// Submenus take their caption as a title, plain items as their text.
void setCaption(FormStartParts& w, MenuItem item, const QString& text) {
    // Every case ends in one return statement through these two lambdas, so no case can fall
    // through to the next; the switch has no default, so a MenuItem without a case gets no caption
    // set.
    auto title = [&](QMenu* menu) { menu->setTitle(text); };
    auto plain = [&](QAction* action) { action->setText(text); };
    switch (item) {
    // Submenus such as FileMenu, MnuNew, MnuPatern, MnuSaveItem and MnuHelp are QMenu pointers in
    // the parts, so they take their caption as a title.
    case MenuItem::FileMenu: return title(w.FileMenu);
    case MenuItem::MnuNew: return title(w.MnuNew);
    // The arrays count from zero: MnuLevel1Item is MnuLevelItem[0], and MnuLevel4Item is
    // MnuLevelItem[3].
    case MenuItem::MnuLevel1Item: return plain(w.MnuLevelItem[0]);
    case MenuItem::MnuLevel2Item: return plain(w.MnuLevelItem[1]);
    case MenuItem::MnuLevel3Item: return plain(w.MnuLevelItem[2]);
    case MenuItem::MnuLevel4Item: return plain(w.MnuLevelItem[3]);
    case MenuItem::MnuL1Item: return plain(w.MnuLItem[0]);
    case MenuItem::MnuL2Item: return plain(w.MnuLItem[1]);
    case MenuItem::MnuL3Item: return plain(w.MnuLItem[2]);
    case MenuItem::MnuL4Item: return plain(w.MnuLItem[3]);
    case MenuItem::MnuExitItem: return plain(w.MnuExitItem);
    case MenuItem::MnuPatern: return title(w.MnuPatern);
    case MenuItem::MnuCreateItem: return plain(w.MnuCreateItem);
    case MenuItem::MnuSaveItem: return title(w.MnuSaveItem);
    case MenuItem::MnuLev1: return plain(w.MnuLev[0]);
    case MenuItem::MnuLev2: return plain(w.MnuLev[1]);
    case MenuItem::MnuLev3: return plain(w.MnuLev[2]);
    case MenuItem::MnuLev4: return plain(w.MnuLev[3]);
    case MenuItem::MnuStopItem: return plain(w.MnuStopItem);
    case MenuItem::MnuPaternItem: return plain(w.MnuPaternItem);
    case MenuItem::MnuCheatItem: return plain(w.MnuCheatItem);
    case MenuItem::MnuSaveOptItem: return plain(w.MnuSaveOptItem);
    case MenuItem::MnuHelp: return title(w.MnuHelp);
    case MenuItem::MnuHowItem: return plain(w.MnuHowItem);
    case MenuItem::MnuAboutItem: return plain(w.MnuAboutItem);
    }
}

} // namespace

// The game has taken the language already.
void FormStart::showLanguage(Lang lang) {
    // The captions come first and render last, so the render after the language switch already
    // sees every item's new text; kMenuCaptions gives the order and menuCaption gives the UTF-8
    // text for each item.
    for (const CaptionRow& row : kMenuCaptions) setCaption(*this, row.item, fromUtf8(menuCaption(row.item, lang)));
    boardKeys->languageChanged();
    render();
}

void FormStart::SetFrench() {
    // The game must take the language before showLanguage runs, as showLanguage relies on that;
    // the caption loop, the board keys and render all follow afterwards.
    play_.setLanguage(Lang::French);
    showLanguage(Lang::French);
}

void FormStart::SetEnglish() {
    play_.setLanguage(Lang::English);
    showLanguage(Lang::English);
}
// The flag clicks only pass through to SetFrench and SetEnglish, which ReadConfig also calls for a
// saved French.
void FormStart::French_Click() { SetFrench(); }
void FormStart::English_Click() { SetEnglish(); }

} // namespace vx
