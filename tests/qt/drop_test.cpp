// Files dropped from a file manager: the uri-list read byte for byte, the drop actions of the keys, and
// the path box that takes file lists only while it is enabled.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "platform/qt/file_drop_rules.h"
#include "platform/qt/file_drop_target.h"
#include "platform/qt/logind.h"
#include "platform/qt/system_services.h"
#include "platform/qt/system_window_requests.h"
#include "tests/qt/runtime_fixture.h"

namespace qt_tests {
namespace {

using platform::qt::DroppedFilesText;
using platform::qt::FileDropAction;
using platform::qt::LocalPathsOfUriList;

TEST(UriList, LocalFilesAreDecodedExactly) {
    struct Case {
        const char* name;
        QByteArray list;
        std::vector<QByteArray> paths;
    };
    const Case cases[] = {
        {"one file", "file:///tmp/a.sh\r\n", {"/tmp/a.sh"}},
        {"spaces", "file:///home/u/My%20Apps/run%20me.sh\r\n", {"/home/u/My Apps/run me.sh"}},
        {"UTF-8 name", "file:///tmp/%E5%AE%9A%E6%97%B6.sh", {"/tmp/\xE5\xAE\x9A\xE6\x97\xB6.sh"}},
        {"bytes that are not UTF-8", "file:///tmp/%FF%FE.bin", {"/tmp/\xFF\xFE.bin"}},
        {"a percent without two hex digits stays", "file:///tmp/100%25%2x", {"/tmp/100%%2x"}},
        {"localhost and this computer", "file://localhost/a\r\nfile://box/b\r\n", {"/a", "/b"}},
        {"short form", "file:/tmp/x", {"/tmp/x"}},
        {"comments, bare LF and blank lines",
         "# from a file manager\n\nfile:///a\nfile:///b\n",
         {"/a", "/b"}},
        {"query and fragment are not the file",
         "file:///tmp/a.sh?x=1\r\nfile:///tmp/b#c\r\n",
         {"/tmp/a.sh", "/tmp/b"}},
        {"a folder", "file:///home/u/Documents/\r\n", {"/home/u/Documents/"}},
        {"an encoded '#' is part of the name", "file:///tmp/a%23b", {"/tmp/a#b"}},
        {"another computer's file", "file://elsewhere/tmp/a", {}},
        {"a web address", "https://example.org/a.exe\r\n", {}},
        {"one entry that is not a local file refuses all", "file:///a\r\nhttp://x/b\r\n", {}},
        {"a NUL byte", "file:///tmp/a%00b", {}},
        {"raw spaces stay part of the name", "file:///tmp/a \r\n", {"/tmp/a "}},
        {"a blank line between entries", "file:///a\r\n  \r\nfile:///b\r\n", {"/a", "/b"}},
        // A name that ends in CR LF, or one cut at a line break, would name another file (/tmp/evil).
        {"a name ending in an escaped CR LF", "file:///tmp/evil%0D%0A\r\n", {}},
        {"an escaped LF inside a name", "file:///tmp/evil%0Arest", {}},
        {"a raw CR before the line's own", "file:///tmp/evil\r\r\n", {}},
        {"a raw tab", "file:///tmp/evil\t\r\n", {}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocalPathsOfUriList(c.list, "box"), c.paths);
    }
}

TEST(UriList, SeveralPathsEachEndWithCrLf) {
    EXPECT_EQ(DroppedFilesText({"/a b"}), QByteArray("/a b"));
    EXPECT_EQ(DroppedFilesText({"/a", "/b"}), QByteArray("/a\r\n/b\r\n"));
    EXPECT_EQ(DroppedFilesText({}), QByteArray());
}

TEST(FileDropAction, KeysChooseAmongTheAllowedActions) {
    const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    struct Case {
        Qt::KeyboardModifiers keys;
        Qt::DropActions allowed;
        Qt::DropAction action;
    };
    const Case cases[] = {
        {Qt::NoModifier, all, Qt::CopyAction},
        {Qt::NoModifier, Qt::MoveAction | Qt::LinkAction, Qt::MoveAction},
        {Qt::NoModifier, Qt::LinkAction, Qt::LinkAction},
        {Qt::NoModifier, {}, Qt::IgnoreAction},
        {Qt::ShiftModifier, all, Qt::MoveAction},
        {Qt::ShiftModifier, Qt::CopyAction, Qt::IgnoreAction},
        {Qt::ControlModifier, all, Qt::CopyAction},
        {Qt::ControlModifier, Qt::MoveAction, Qt::IgnoreAction},
        {Qt::ShiftModifier | Qt::ControlModifier, all, Qt::IgnoreAction},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileDropAction(c.keys, c.allowed), c.action)
            << "keys " << c.keys.toInt() << " allowed " << c.allowed.toInt();
    }
}

// Drops delivered to the path box the way Qt delivers a drag from another program.
class PathBoxDrop : public RuntimeTest {
  protected:
    // True when the box accepted the drag's entry.
    bool Enter(const QMimeData& data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(box(), &enter);
        return enter.isAccepted();
    }
    bool Drop(const QMimeData& data, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QDropEvent drop(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, keys);
        QCoreApplication::sendEvent(box(), &drop);
        return drop.isAccepted();
    }
    QWidget* box() { return runtime->Widget(ControlId::编辑框_文件路径); }

    std::vector<QByteArray> received;
    platform::qt::FileDropTarget target{[this](const QByteArray& text) { received.push_back(text); }};
};

TEST_F(PathBoxDrop, TakesFileListsOnlyWhileEnabled) {
    QMimeData files;
    files.setData(QStringLiteral("text/uri-list"), "file:///tmp/a%20b.sh\r\n");
    QMimeData text;
    text.setText(QStringLiteral("/tmp/a b.sh"));

    ASSERT_TRUE(target.Attach(box()));
    EXPECT_FALSE(target.Attach(box()));  // a second attach changes nothing
    // Disabled, as at start-up: no drop gets through.
    EXPECT_FALSE(Enter(files));
    EXPECT_FALSE(Drop(files));
    runtime->SetDisabled(ControlId::编辑框_文件路径, false);
    EXPECT_FALSE(Enter(text));
    EXPECT_FALSE(Drop(text));
    EXPECT_FALSE(Drop(files, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(Enter(files));
    EXPECT_TRUE(Drop(files));
    EXPECT_EQ(received, std::vector<QByteArray>{"/tmp/a b.sh"});
    // The box's own text drop never runs: its text is the handler's to write.
    EXPECT_EQ(runtime->GetText(ControlId::编辑框_文件路径), Gbk("将要运行的文件拖拽到此处获得文件路径"));

    target.Withdraw();
    EXPECT_FALSE(Drop(files));
    EXPECT_EQ(received.size(), 1u);
}

// A name outside GBK reaches the handlers with '?' in it, as on Windows; the text they write back shows
// the exact name in the box, and the launch of the box's text starts exactly that file.
TEST_F(RuntimeTest, ADroppedNameOutsideGbkIsShownAndStartedExactly) {
    QTemporaryDir folder;
    const QByteArray script = QFile::encodeName(folder.path()) + "/\xF0\x9F\x98\x80 \xED\x95\x9C.sh";
    const QByteArray marker = QFile::encodeName(folder.path()) + "/ran";
    QFile file(QFile::decodeName(script));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\ntouch '" + marker + "'\n");
    file.close();
    ASSERT_EQ(chmod(script.constData(), 0755), 0);

    platform::qt::SystemWindowRequests windowRequests(*runtime);
    windowRequests.SetSink(&sink);
    platform::qt::Logind logind(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("hz-drop")));
    platform::qt::SystemServices services(logind, runtime->DroppedPath());
    runtime->SetDisabled(ControlId::编辑框_文件路径, false);
    ASSERT_TRUE(windowRequests.AttachDropTarget(ControlId::编辑框_文件路径));
    QMimeData files;
    files.setData(QStringLiteral("text/uri-list"),
                  QUrl::fromLocalFile(QFile::decodeName(script)).toEncoded() + "\r\n");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(runtime->Widget(ControlId::编辑框_文件路径), &enter);
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &files, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(runtime->Widget(ControlId::编辑框_文件路径), &drop);

    ASSERT_EQ(sink.files.size(), 1u);
    EXPECT_EQ(sink.files[0], platform::qt::Utf8ToGbk(folder.path().toStdString()) + "/? ?.sh");
    runtime->SetText(ControlId::编辑框_文件路径, sink.files[0]);  // what the handler does
    EXPECT_EQ(qobject_cast<QLineEdit*>(runtime->Widget(ControlId::编辑框_文件路径))->text(),
              QFile::decodeName(script));
    ASSERT_TRUE(services.LaunchProgram(runtime->GetText(ControlId::编辑框_文件路径)).succeeded);
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(QFile::decodeName(marker)) && clock.elapsed() < 5000) QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(QFile::decodeName(marker)));
    QDBusConnection::disconnectFromBus(QStringLiteral("hz-drop"));
}

}  // namespace
}  // namespace qt_tests
