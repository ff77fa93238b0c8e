// The language switch of the main window.
#include "board/FormStart.h"

namespace vx {

void FormStart::SetFrench() { s_.LangEnglish = kFalse; }
void FormStart::SetEnglish() { s_.LangEnglish = kTrue; }
void FormStart::French_Click() { SetFrench(); }
void FormStart::English_Click() { SetEnglish(); }

} // namespace vx
