// What the windows say to a screen reader beyond their controls' names. Where Qt has announcements
// (6.8 and later) a line goes out as one, which a reader speaks as it is, with no word before it;
// before that a reader reads a notification as it shows, so a window's announcer is a small
// notification that shows again with each line. The announcers sit in the window's status line,
// whose notifications a reader speaks without the word "notification". A widget marked spokenAsIs
// is read by its name alone when it takes the focus (without its text, its role's name or a text
// of its own).
#pragma once

#include <QString>
#include <QWidget>

namespace vx {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    // Reads the line now (a screen reader speaks it over what it was saying).
    void say(const QString& line);
    // The last line said, which a reader reads as the notification's name.
    const QString& line() const { return line_; }

    // True where the screen reader speaks the focused control's new name by itself (Qt 6.8 sends
    // the name change as text, and Orca 48 reads it): a line that only repeats the focused
    // cell's new name is not said a second time there.
    static bool focusedNameChangeSpoken();

    // True where a side window's own text (the name window's congratulation, the score sheet
    // read whole) is said as the window opens (SideWindow::sayOnOpening) rather than carried by
    // the control that takes the focus there. Orca 48 sometimes takes the key that opened the
    // window only once the window is active, and then moves its focus inside without presenting
    // it: a text on the focused control would go unheard. Where lines are notifications shown
    // anew (before Qt 6.8), the focused control carries it, and Orca 43 reads it with the focus.
    static bool windowTextsAnnounced();

private:
    QString line_;
};

// A screen reader reads `w` by its accessible name alone when it has the focus. Mark it as it is
// made, before it holds any text: a reader told of the text is then told of the object it keeps.
void spokenAsIs(QWidget* w);

} // namespace vx
