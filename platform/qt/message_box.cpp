// The program's message box: a caption, the message and OK, modal to the whole program.
#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

#include "platform/qt/fonts.h"
#include "platform/qt/native_text.h"

namespace platform::qt {

void ShowMessageBox(std::string_view message, std::string_view caption) {
    QString text = GbkToQString(message);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, GbkToQString(caption), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(ProgramFont({}));
    box.setEscapeButton(QMessageBox::Ok);
    // The button in the program's language, as a Chinese Windows words it, and without an icon.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->setText(QStringLiteral("确定"));
        ok->setIcon(QIcon());
    }
    box.exec();
}

}  // namespace platform::qt
