// The announcement strip: the page the program carries, shown in a plain rich-text view.
#include "platform/qt/announcement_view.h"

#include <QFile>
#include <QTextBlock>
#include <QTextFrame>

#include "platform/qt/fonts.h"

namespace platform::qt {

AnnouncementView::AnnouncementView(QWidget* parent) : QTextBrowser(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setTabChangesFocus(true);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    document()->setDocumentMargin(0);
    // The page names 宋体; the face that stands in for it is named here, not left to a guess.
    document()->setDefaultFont(ProgramFont({}));

    QFile page(QString::fromLatin1(kAnnouncementResource));
    if (!page.open(QIODevice::ReadOnly)) return;
    const QByteArray html = page.readAll();
    if (html.isEmpty()) return;
    // Qt's rich text knows no padding on a paragraph; the page places its line by padding, which
    // here becomes the margin that puts the line in the same place.
    QString text = QString::fromUtf8(html);
    text.replace(QStringLiteral("padding:"), QStringLiteral("margin:"));
    setHtml(text);
    // The layout leaves out the first paragraph's top margin at the top of the page; the page's frame
    // carries it instead.
    const qreal top = document()->firstBlock().blockFormat().topMargin();
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    frame.setTopMargin(frame.topMargin() + top);
    document()->rootFrame()->setFrameFormat(frame);
    hasPage_ = true;
}

QVariant AnnouncementView::loadResource(int, const QUrl&) {
    return {};
}

}  // namespace platform::qt
