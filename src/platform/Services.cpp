// Real implementations of the message box and the mail link.
#include "platform/Services.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace vx {

void QtMessageBox::show(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vornix"), text, QMessageBox::Ok, parent);
    box.exec();
}

bool DesktopMail::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace vx
