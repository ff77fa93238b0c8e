// The name entry window: opens when a total enters the top ten; Save stores the name.
#pragma once

#include "files/ScoreTable.h"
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

    // The outcome of the latest top-ten check, for the level then played. Save writes only
    // at a rank that check really found.
    void rememberCheck(const TopTenCheck& check, int level);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* TextName = nullptr;
    GraphicButton* Command1 = nullptr;

protected:
    void Form_QueryUnload() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mayWrite() const;

    FormStart& main_;
    TopTenCheck check_{0, true};
    int checkedLevel_ = 0;
};

} // namespace vx
