// The name entry window: opens when a total enters the top ten; Save stores the name.
#pragma once

#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace vx {

class FormStart;
class GraphicButton;

class FormWin : public Form {
    Q_OBJECT
public:
    explicit FormWin(FormStart& main); // its Form_Load
    void Command1_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* TextName = nullptr;
    GraphicButton* Command1 = nullptr;

protected:
    void Form_QueryUnload() override;
    void paintEvent(QPaintEvent* event) override;

private:
    FormStart& main_;
};

} // namespace vx
