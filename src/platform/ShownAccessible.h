// What a screen reader or a magnifier is told of a control is what the screen shows:
// - its box in the screen's own pixels: Qt's accessibility bridge hands on each object's box in
//   Qt's unscaled pixels, so under QT_SCALE_FACTOR a magnifier that follows the focus would zoom
//   onto the wrong place;
// - a menu item's name as the menu draws it: Qt drops only the first access mark of a name
//   ("&How &To Play?" would be read "How &To Play?"), the menu draws none of them.
// One accessible factory, installed after every other, wraps the interface Qt or the game would
// have made: the menus' items always, every widget of the main window only where the screen is
// scaled (at scale 1 the widgets' interfaces stay Qt's own).
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace vx {

// The box `logical` (Qt's unscaled pixels) in the screen's pixels, on a screen whose top left
// corner is `origin` and that Qt scales by `factor`; 1 leaves it as it is.
QRect toScreenPixels(const QRect& logical, qreal factor, const QPoint& origin);
QPoint fromScreenPixels(const QPoint& native, qreal factor, const QPoint& origin);

// A text with access marks as a menu or a button draws it: every single '&' dropped, "&&" one '&'.
QString shownText(const QString& text);

// Installs the factory for the main window `main` (its widgets, its menus and their items).
// Call once every other accessible factory is installed.
void installShownAccessible(QWidget* main);

} // namespace vx
