// The Options window: the data directory chosen on a drive list and a directory list, and Save,
// which writes the configuration record.
#pragma once

#include "platform/Form.h"

#include <QListWidget>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;

namespace vx {

class FormStart;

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
    // The directory a line of the list stands for.
    static QString pathOf(const QListWidgetItem* item);

signals:
    void changed();

private:
    void fill();
    QString path_;
};

class FormOption : public Form {
    Q_OBJECT
public:
    explicit FormOption(FormStart& main); // its Form_Load

    void Drive1_Change();
    void Dir1_Change();
    void MnuSave_Click();
    void MnuExit_Click();
    void CloseOptions();

    QMenuBar* menuBar = nullptr;
    QAction* MnuSave = nullptr;
    QAction* MnuExit = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Drive1 = nullptr;
    DirList* Dir1 = nullptr;
    QLineEdit* Text1 = nullptr;

protected:
    void Form_QueryUnload() override;

private:
    void fillDrives();
    FormStart& main_;
    int driveShown_ = -1; // the drive the directory list is on
};

} // namespace vx
