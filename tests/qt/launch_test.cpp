// Starting the file a path names: exactly that file, no shell, no search, and the system's reasons
// when it cannot be started.
#include "platform/qt/launch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>

#include "platform/qt/native_text.h"
#include "platform/qt/program_path.h"
#include "platform/qt/system_error.h"

namespace qt_tests {
namespace {

using platform::qt::LaunchProgram;

class LaunchTest : public testing::Test {
  protected:
    // A file in the temporary folder with `content` and the mode `mode`; returns its path's bytes.
    QByteArray MakeFile(const QByteArray& name, const QByteArray& content, mode_t mode) {
        const QByteArray path = QFile::encodeName(folder.path()) + "/" + name;
        QFile file(QFile::decodeName(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        chmod(path.constData(), mode);
        return path;
    }
    // A script that writes `marker` (and its own name, $0) when it runs. The marker appears whole (moved
    // into place once written), so that a test that sees it can read it.
    QByteArray MakeScript(const QByteArray& name, const QByteArray& marker) {
        return MakeFile(
            name,
            "#!/bin/sh\necho \"$0\" > '" + marker + ".part' && mv '" + marker + ".part' '" + marker + "'\n",
            0755);
    }
    static bool AppearsWithin(const QByteArray& path, int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) {
            if (QFile::exists(QFile::decodeName(path))) return true;
            QThread::msleep(20);
        }
        return false;
    }

    QTemporaryDir folder;
};

TEST_F(LaunchTest, StartsExactlyTheNamedFileWhateverItsName) {
    // A space and a character outside GBK.
    const QByteArray marker = QFile::encodeName(folder.path()) + "/ran";
    const QByteArray script = MakeScript("run me \xF0\x9F\x98\x80.sh", marker);
    // A decoy at the path's first word: a shell or a command-line split would start it instead.
    MakeScript("run", QFile::encodeName(folder.path()) + "/decoy");
    const model::RequestResult result = LaunchProgram(script);
    ASSERT_TRUE(result.succeeded) << result.errorCode;
    ASSERT_TRUE(AppearsWithin(marker, 5000));
    QFile written(QFile::decodeName(marker));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().trimmed(), script);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("decoy"))));
}

// The started program works in its own file's folder (a relative path taken in the current folder
// first) and inherits no descriptor beyond the standard three, even one this process holds without
// close-on-exec.
TEST_F(LaunchTest, TheStartedProgramWorksInItsOwnFolderWithNothingInherited) {
    constexpr int kHanded = 57;  // a descriptor this process was handed without close-on-exec
    ASSERT_EQ(dup2(STDIN_FILENO, kHanded), kHanded);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("tool")));
    const QByteArray marker = QFile::encodeName(folder.path()) + "/seen";
    MakeFile("tool/look.sh",
             "#!/bin/sh\n{ pwd; if [ -e /proc/$$/fd/" + QByteArray::number(kHanded) +
                 " ]; then echo inherited; else echo closed; fi; } > '" + marker + ".part' && mv '" + marker +
                 ".part' '" + marker + "'\n",
             0755);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const model::RequestResult result = LaunchProgram("tool/look.sh");
    QDir::setCurrent(before);
    close(kHanded);
    ASSERT_TRUE(result.succeeded) << result.errorCode;
    ASSERT_TRUE(AppearsWithin(marker, 5000));
    QFile seen(QFile::decodeName(marker));
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = seen.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QFile::encodeName(QDir(folder.path()).canonicalPath()) + "/tool");
    EXPECT_EQ(lines[1], "closed");
}

// A text with a line break is a list of dropped files: no file of the list, and no file whose name
// is the list or a part of it, is started.
TEST_F(LaunchTest, AListOfFilesStartsNone) {
    const QByteArray dir = QFile::encodeName(folder.path());
    const QByteArray a = MakeScript("a", dir + "/ran-a");
    const QByteArray b = MakeScript("b", dir + "/ran-b");
    // The list without its final CR LF, as a path: folders "a\r\n", then the folder's own path.
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(dir + "/a\r\n" + dir)));
    MakeScript("a\r\n" + dir + "/b", dir + "/ran-joined");
    ASSERT_TRUE(QFile::exists(QFile::decodeName(a + "\r\n" + b)));
    const QByteArray c = MakeScript("c", dir + "/ran-c");
    MakeScript("c\r\n", dir + "/ran-crlf");
    for (const QByteArray& text : {a + "\r\n" + b + "\r\n", c + "\r\n", c + "\n", c + "\r"}) {
        SCOPED_TRACE(text.toStdString());
        const model::RequestResult result = LaunchProgram(text);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.errorCode, static_cast<uint32_t>(ENOENT));
    }
    QThread::msleep(300);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("ran-*")}, QDir::Files), QStringList());
}

TEST_F(LaunchTest, WhatCannotBeStartedFailsWithTheSystemsReason) {
    const QByteArray document = MakeFile("notes.txt", "not a program\n", 0644);
    // Executable but neither a program nor a script: no shell is tried on it.
    const QByteArray noFormat = MakeFile("plain", "echo would run in a shell\n", 0755);
    struct Case {
        const char* name;
        QByteArray path;
        int error;
    };
    const Case cases[] = {
        {"empty", "", ENOENT},
        {"missing", QFile::encodeName(folder.path()) + "/missing", ENOENT},
        {"a document", document, EACCES},
        {"a folder", QFile::encodeName(folder.path()), EACCES},
        {"no executable format", noFormat, ENOEXEC},
        {"a bare name is not looked up on PATH", "sh", ENOENT},
        {"the initial hint",
         platform::qt::GbkToUtf8(platform::qt::Utf8ToGbk("将要运行的文件拖拽到此处获得文件路径")), ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const model::RequestResult result = LaunchProgram(c.path);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.errorCode, static_cast<uint32_t>(c.error));
    }
}

// What the command line refuses before any window: the same files LaunchProgram would fail on.
TEST_F(LaunchTest, RunnableFileErrorSaysWhyWithoutStartingAnything) {
    const QByteArray dir = QFile::encodeName(folder.path());
    const QByteArray script = MakeScript("ok.sh", dir + "/ran");
    const QByteArray document = MakeFile("notes.txt", "text\n", 0644);
    struct Case {
        const char* name;
        QByteArray path;
        int error;
    };
    const Case cases[] = {
        {"an executable script", script, 0},
        {"a document", document, EACCES},
        {"a folder", dir, EISDIR},
        {"nothing there", dir + "/missing", ENOENT},
        {"below a file", document + "/x", ENOENT},
        {"empty", "", ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::qt::RunnableFileError(c.path), c.error);
    }
    QThread::msleep(100);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("ran"))));
}

TEST_F(LaunchTest, ARelativePathIsTakenInTheCurrentFolder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    EXPECT_EQ(platform::qt::AbsolutePath("a b/\xF0\x9F\x98\x80.sh"), here + "/a b/\xF0\x9F\x98\x80.sh");
    EXPECT_EQ(platform::qt::AbsolutePath("./x"), here + "/./x");
    EXPECT_EQ(platform::qt::AbsolutePath("/opt/x"), QByteArray("/opt/x"));
    QDir::setCurrent(before);
}

// The folder relative paths in the path box are taken in: the running program's own, whatever the
// current folder.
TEST_F(LaunchTest, TheProgramFolderHoldsTheRunningProgram) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    EXPECT_EQ(platform::qt::ProgramFolder(), QFile::encodeName(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(platform::qt::ProgramPath(), QFile::encodeName(QCoreApplication::applicationFilePath()));
    QDir::setCurrent(before);
}

// The failure box's words come from the C library in the user's language (the tests run in
// zh_CN.UTF-8); an unknown code still has a text, and 0 has none.
TEST(SystemErrorText, TheCLibrarysWordsInTheUsersLanguageAsGbk) {
    // The user's language, as the environment of a Chinese desktop names it.
    const QByteArray language = qgetenv("LANGUAGE"), all = qgetenv("LC_ALL");
    qputenv("LANGUAGE", "zh_CN");
    qputenv("LC_ALL", "zh_CN.UTF-8");
    EXPECT_EQ(platform::qt::SystemErrorText(EACCES), platform::qt::Utf8ToGbk("权限不够"));
    EXPECT_EQ(platform::qt::SystemErrorText(ENOENT), platform::qt::Utf8ToGbk("没有那个文件或目录"));
    EXPECT_FALSE(platform::qt::SystemErrorText(99999).empty());
    EXPECT_TRUE(platform::qt::SystemErrorText(0).empty());
    qputenv("LANGUAGE", language);
    qputenv("LC_ALL", all);
}

}  // namespace
}  // namespace qt_tests
