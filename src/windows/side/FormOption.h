// The Options window: the data directory chosen on a drive list and a directory list, and Save,
// which writes the configuration record.
#pragma once

#include "logic/files/ConfigRecord.h"
#include "platform/SideWindow.h"

#include <QListWidget>

#include <functional>
#include <string>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;

namespace vx {

// A directory list: the path's folders from the root down, then the directories inside it.
// Opening one of its lines (double-click or Enter) moves to that directory.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Moves to a directory and lists it; `changed` follows when the path is a new one.
    // A directory that cannot be listed leaves everything as it was and answers false.
    bool setPath(const QString& path);
    // Where the window opens: the directory even when it may not be listed (search and write
    // rights without the read right), its folders from the root down and nothing inside it.
    // False, with nothing changed, when it is not a directory.
    bool startAt(const QString& path);
    // The directory a line of the list stands for.
    static QString pathOf(const QListWidgetItem* item);

signals:
    void changed();

private:
    void fill();
    QString path_;
};

namespace test {
struct WindowAccess;
}

// The window's menu and controls: only the window and the window tests' support reach them.
struct FormOptionParts {
    QMenuBar* menuBar = nullptr;
    QAction* MnuSave = nullptr;
    QAction* MnuExit = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Drive1 = nullptr;
    DirList* Dir1 = nullptr;
    QLineEdit* Text1 = nullptr;
};

class FormOption : public SideWindow, private FormOptionParts {
    Q_OBJECT
    friend struct test::WindowAccess;

public:
    // What the window asks of the game.
    struct Calls {
        // The folder the directory list shows (no closing separator) becomes the data folder.
        std::function<void(const std::string& folder)> chooseDataPath;
        // Save: writes the configuration; the window closes when it was written.
        std::function<ConfigSave()> save;
    };
    FormOption(MainWindow& main, Calls calls); // its Form_Load

    void Drive1_Change();
    void Dir1_Change();
    void MnuSave_Click();
    void MnuExit_Click();

private:
    void fillDrives();
    Calls calls_;
    int driveShown_ = -1; // the drive the directory list is on
};

} // namespace vx
