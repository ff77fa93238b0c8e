// The name entry window: opens when a total enters the top ten; Save stores the name.
#pragma once

#include "platform/SideWindow.h"

#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace vx {

class GraphicButton;

namespace test {
struct WindowAccess;
}

// The window's controls: only the window and the window tests' support reach them.
struct FormWinParts {
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* TextName = nullptr;
    GraphicButton* Command1 = nullptr;
};

class FormWin : public SideWindow, private FormWinParts {
    Q_OBJECT
    friend struct test::WindowAccess;

public:
    // Saves a name for the entry the top-ten check found; answers a message to show, or nothing.
    using SaveName = std::function<std::string(const std::string& name)>;
    // Its Form_Load. It leaves the main window usable and the clock as it is. A screen reader
    // hears `congratulation` as the window opens.
    FormWin(MainWindow& main, SaveName save, const QString& congratulation);
    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SaveName save_;
};

} // namespace vx
