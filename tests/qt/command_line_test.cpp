// The command line's steps on the real widgets: the user's clicks, choices, typing and drops as
// SystemUserInput carries them out, a whole request applied through the program's handlers, and the
// instance object another process's --cancel calls, on a private session bus of the test's own.
#include "ui/command_line.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/convert.h"
#include "platform/qt/logind.h"
#include "platform/qt/other_instances.h"
#include "platform/qt/system_services.h"
#include "platform/qt/system_window_requests.h"
#include "platform/qt/user_input.h"
#include "scheduler/program_variables.h"
#include "tests/qt/private_bus.h"
#include "tests/qt/runtime_fixture.h"
#include "ui/app.h"
#include "ui/command_line_apply.h"
#include "ui/outside_stop.h"

namespace qt_tests {
namespace {

using model::StopAnswer;
using platform::qt::SystemUserInput;
using Registration = platform::qt::InstanceService::Registration;

QString ShownText(platform::qt::ProgramWindows& runtime, ControlId id) {
    return qobject_cast<QLineEdit*>(runtime.Widget(id))->text();
}

// The real tables, the main window shown, with a recording sink behind the controls.
class UserInputTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        windowRequests = std::make_unique<platform::qt::SystemWindowRequests>(*runtime);
        windowRequests->SetSink(&sink);
        input = std::make_unique<SystemUserInput>(*runtime, *windowRequests);
        runtime->SetVisible(ControlId::MainWindow, true);
    }
    void TearDown() override {
        input.reset();
        windowRequests.reset();
        RuntimeTest::TearDown();
    }

    std::unique_ptr<platform::qt::SystemWindowRequests> windowRequests;
    std::unique_ptr<SystemUserInput> input;
};

TEST_F(UserInputTest, StepsChangeTheControlAsAUserDoesAndRaiseItsEvent) {
    // A radio button checks itself and unchecks its group; a click on the checked one leaves it
    // checked, and is heard all the same.
    for (ControlId radio : {ControlId::单选框_倒计时, ControlId::单选框_倒计时, ControlId::单选框_定时}) {
        EXPECT_TRUE(input->Click(radio));
        EXPECT_TRUE(runtime->Checked(radio));
        EXPECT_NE(runtime->Checked(ControlId::单选框_定时), runtime->Checked(ControlId::单选框_倒计时));
        EXPECT_TRUE(runtime->Checked(ControlId::单选框_关闭计算机));  // another group's choice stays
    }
    EXPECT_EQ(sink.Count(ControlId::单选框_倒计时, EventKind::Clicked), 2);
    EXPECT_TRUE(input->Click(ControlId::单选框_倒计时));

    // The choice is heard by the time the call returns, with the field showing it (the month list's
    // choice is an event of the tables).
    core::Text shownWhenHeard;
    sink.onEvent = [&](ControlId id, EventKind kind) {
        if (id == ControlId::组合框_月 && kind == EventKind::ItemChosen)
            shownWhenHeard = runtime->GetText(id);
    };
    for (int32_t month = 1; month <= 12; ++month)  // as the start-up fills it
        runtime->AddItem(ControlId::组合框_月, core::IntToText(month), month);
    EXPECT_TRUE(input->Choose(ControlId::组合框_月, 4));
    EXPECT_EQ(runtime->SelectedItem(ControlId::组合框_月), 4);
    EXPECT_EQ(sink.Count(ControlId::组合框_月, EventKind::ItemChosen), 1);
    EXPECT_EQ(shownWhenHeard, core::IntToText(5));
    // A list whose choice the tables bind no event to changes without one.
    EXPECT_TRUE(input->Choose(ControlId::组合框_倒计时提示, 55));
    EXPECT_EQ(runtime->GetText(ControlId::组合框_倒计时提示), Gbk("5秒"));

    // Typing replaces the whole content.
    runtime->SetVisible(ControlId::编辑框_秒, true);
    EXPECT_TRUE(input->Type(ControlId::编辑框_秒, "12"));
    EXPECT_EQ(runtime->GetText(ControlId::编辑框_秒), "12");
    runtime->SetDisabled(ControlId::编辑框_自定义信息框内容, false);
    EXPECT_TRUE(input->Type(ControlId::编辑框_自定义信息框内容, Gbk("你好")));
    EXPECT_EQ(ShownText(*runtime, ControlId::编辑框_自定义信息框内容), QStringLiteral("你好"));
}

// Every step a user could not take now does nothing and says so.
TEST_F(UserInputTest, StepsOutOfReachDoNothing) {
    runtime->SetDisabled(ControlId::按钮_启动, true);
    runtime->SetVisible(ControlId::编辑框_秒, false);
    const core::Text pathBox = runtime->GetText(ControlId::编辑框_文件路径);
    runtime->SetDisabled(ControlId::编辑框_文件路径, false);
    struct Case {
        const char* name;
        std::function<bool()> step;
    };
    const Case cases[] = {
        {"a disabled button", [&] { return input->Click(ControlId::按钮_启动); }},
        {"a hidden box", [&] { return input->Type(ControlId::编辑框_秒, "5"); }},
        {"a read-only box", [&] { return input->Type(ControlId::编辑框_文件路径, "/bin/true"); }},
        {"an item the list does not hold", [&] { return input->Choose(ControlId::组合框_倒计时提示, 60); }},
        {"a negative item", [&] { return input->Choose(ControlId::组合框_倒计时提示, -1); }},
        {"a label", [&] { return input->Click(ControlId::标签_当前时间); }},
        {"a drop while no drop target is attached", [&] { return input->DropFiles("/bin/true"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.step());
    }
    EXPECT_EQ(runtime->GetText(ControlId::编辑框_文件路径), pathBox);
    EXPECT_TRUE(sink.heard.empty());
    EXPECT_TRUE(sink.files.empty());

    // A hidden main window, then a message box open: nothing in the main window is in reach.
    runtime->SetVisible(ControlId::MainWindow, false);
    EXPECT_FALSE(input->Click(ControlId::单选框_倒计时));
    runtime->SetVisible(ControlId::MainWindow, true);
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("m"), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    EXPECT_FALSE(input->Click(ControlId::单选框_倒计时));
    EXPECT_FALSE(input->Choose(ControlId::组合框_倒计时提示, 3));
    box.close();
    EXPECT_TRUE(input->Click(ControlId::单选框_倒计时));
    EXPECT_TRUE(runtime->Checked(ControlId::单选框_倒计时));
}

// The path reaches the handlers as a file manager's drop does: through the drop target, GBK with '?'
// for a character outside it, while the box shows (and the launch would start) the exact name; a
// relative path names the file in the current folder.
TEST_F(UserInputTest, ADropTakesTheDropTargetsWay) {
    runtime->SetDisabled(ControlId::编辑框_文件路径, false);
    ASSERT_TRUE(windowRequests->AttachDropTarget(ControlId::编辑框_文件路径));

    EXPECT_TRUE(input->DropFiles("/opt/tools/backup.sh"));
    ASSERT_EQ(sink.files.size(), 1u);
    EXPECT_EQ(sink.files[0], "/opt/tools/backup.sh");

    const QByteArray exact = "/tmp/\xF0\x9F\x98\x80 \xED\x95\x9C/run me.sh";
    runtime->DroppedPath().Remember(exact);
    EXPECT_TRUE(input->DropFiles("/tmp/? ?/run me.sh"));
    ASSERT_EQ(sink.files.size(), 2u);
    EXPECT_EQ(sink.files[1], "/tmp/? ?/run me.sh");
    runtime->SetText(ControlId::编辑框_文件路径, sink.files[1]);  // what the handler does
    EXPECT_EQ(ShownText(*runtime, ControlId::编辑框_文件路径), QString::fromUtf8(exact));

    EXPECT_TRUE(input->DropFiles(Gbk("备份/开始.sh")));
    ASSERT_EQ(sink.files.size(), 3u);
    EXPECT_EQ(sink.files[2], platform::qt::QStringToGbk(QDir::currentPath()) + Gbk("/备份/开始.sh"));

    // A disabled box refuses the drop, as it refuses a file manager's.
    runtime->SetDisabled(ControlId::编辑框_文件路径, true);
    EXPECT_FALSE(input->DropFiles("/bin/true"));
    EXPECT_EQ(sink.files.size(), 3u);
}

// A private session bus (a dbus-daemon of type session on a socket in a temporary folder).
class PrivateSessionBus {
  public:
    PrivateSessionBus() { address = StartPrivateBus(daemon, folder, "session"); }
    ~PrivateSessionBus() {
        for (const QString& name : names) QDBusConnection::disconnectFromBus(name);
        StopProcess(daemon);
    }
    // A connection of its own; each stands for another process on the bus.
    QDBusConnection Connect(const QString& name) {
        names << name;
        return QDBusConnection::connectToBus(address, name);
    }

    QTemporaryDir folder{QStringLiteral("/tmp/hz-session-XXXXXX")};
    QProcess daemon;
    QString address;
    QStringList names;
};

// This process: every instance in these tests lives in it, on connections of its own.
const qint64 kOwnPid = QCoreApplication::applicationPid();

// The program as the entry puts it together: the handlers behind the real windows, after the start-up.
class ProgramTest : public testing::Test {
  protected:
    void SetUp() override {
        runtime.SetSink(&app);
        windowRequests.SetSink(&app);
        ASSERT_NE(runtime.Load(ui::MainWindowDescription()), nullptr);
        runtime.NotifyCreated();
        runtime.SetVisible(ControlId::MainWindow, true);
    }
    void TearDown() override {
        runtime.SetSink(nullptr);
        windowRequests.SetSink(nullptr);
        QDBusConnection::disconnectFromBus(QStringLiteral("hz-no-logind"));
    }

    using Answer = std::pair<qint64, std::optional<StopAnswer>>;
    // Every instance's answer to another process's --cancel on `bus`.
    static std::vector<Answer> Answers(const QDBusConnection& bus) {
        std::vector<Answer> answers;
        for (const platform::qt::InstanceReply& reply : platform::qt::StopOtherInstances(bus))
            answers.emplace_back(reply.pid, reply.answer);
        return answers;
    }
    // The program's answer to a stop request, as the entry wires it.
    std::function<StopAnswer()> Answerer() {
        return [this] { return ui::AnswerStopRequest(app, input, runtime); };
    }

    ui::CommandLine Parse(std::vector<const char*> args) {
        args.insert(args.begin(), "hezhou-timer");
        return ui::ParseCommandLine(static_cast<int>(args.size()), args.data(),
                                    {.windowsSpellings = false, .firstYear = 2026});
    }

    scheduler::ProgramVariables variables;
    platform::qt::ProgramWindows runtime;
    platform::qt::Logind logind{QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"),
                                                              QStringLiteral("hz-no-logind"))};
    platform::qt::SystemServices services{logind, runtime.DroppedPath()};
    platform::qt::SystemWindowRequests windowRequests{runtime};
    ui::App app{runtime, services, windowRequests, variables};
    SystemUserInput input{runtime, windowRequests};
};

// A countdown with a message and a warning lead, applied through the handlers, then ended by another
// process's --cancel on the session bus: once, and only while 中止 can be pressed; each answer says
// what happened.
TEST_F(ProgramTest, ARequestIsAppliedAndAnotherProcessCancelsIt) {
    const ui::CommandLine command = Parse({"--in", "0:00:12", "--message", "--text", "你好", "--warn", "5"});
    ASSERT_EQ(command.error, ui::CommandError::None);
    ui::CommandRequest request = command.request;
    request.text = Gbk("你好");  // the entry converts the texts to GBK
    ASSERT_EQ(ui::ApplyCommandRequest(request, input, runtime), ui::CommandError::None);
    EXPECT_TRUE(runtime.Checked(ControlId::单选框_倒计时));
    EXPECT_EQ(runtime.GetText(ControlId::编辑框_时) + ":" + runtime.GetText(ControlId::编辑框_分) + ":" +
                  runtime.GetText(ControlId::编辑框_秒),
              "0:0:12");
    EXPECT_TRUE(runtime.Checked(ControlId::单选框1));
    EXPECT_TRUE(runtime.Checked(ControlId::选择框_弹出信息框));
    EXPECT_EQ(runtime.GetText(ControlId::编辑框_自定义信息框内容), Gbk("你好"));
    EXPECT_EQ(runtime.GetText(ControlId::组合框_倒计时提示), Gbk("5秒"));
    EXPECT_TRUE(runtime.Disabled(ControlId::按钮_启动));
    ASSERT_FALSE(runtime.Disabled(ControlId::按钮_中止));

    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "the private session bus did not start";
    platform::qt::InstanceService instance(Answerer());
    const QString name = QLatin1String(platform::qt::kInstanceNamePrefix) + QStringLiteral("4242");
    ASSERT_EQ(instance.Register(bus.Connect(QStringLiteral("hz-instance")), name), Registration::Registered);
    QDBusConnection other = bus.Connect(QStringLiteral("hz-cancel"));
    ASSERT_TRUE(other.interface()->isServiceRegistered(name).value());

    // Behind an open message box 中止 is out of reach: nothing ends, and the answer says why.
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("m"), QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        EXPECT_EQ(Answers(other), (std::vector<Answer>{{kOwnPid, StopAnswer::Busy}}));
        EXPECT_FALSE(runtime.Disabled(ControlId::按钮_中止));
    }
    EXPECT_EQ(Answers(other), (std::vector<Answer>{{kOwnPid, StopAnswer::Stopped}}));
    EXPECT_TRUE(runtime.Disabled(ControlId::按钮_中止));
    EXPECT_FALSE(runtime.Disabled(ControlId::按钮_启动));
    EXPECT_EQ(Answers(other), (std::vector<Answer>{{kOwnPid, StopAnswer::NothingPending}}));

    // Withdrawn (the program ends): the name is gone.
    instance.Withdraw();
    EXPECT_FALSE(other.interface()->isServiceRegistered(name).value());
}

// Once the task's message box is open the task is being carried out: a stop from another process is
// refused and changes nothing, and the task goes on to its end.
TEST_F(ProgramTest, AStopOnceTheTaskHasBegunIsRefused) {
    const ui::CommandLine command = Parse({"--in", "1", "--message", "--text", "m", "--no-warn"});
    ASSERT_EQ(command.error, ui::CommandError::None);
    ASSERT_EQ(ui::ApplyCommandRequest(command.request, input, runtime), ui::CommandError::None);
    ASSERT_FALSE(runtime.Disabled(ControlId::按钮_中止));

    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "the private session bus did not start";
    platform::qt::InstanceService instance(Answerer());
    ASSERT_EQ(instance.Register(bus.Connect(QStringLiteral("hz-instance")),
                                QLatin1String(platform::qt::kInstanceNamePrefix) + QStringLiteral("77")),
              Registration::Registered);
    QDBusConnection other = bus.Connect(QStringLiteral("hz-cancel"));

    std::vector<Answer> during;
    bool stopEnabledDuring = true;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !during.empty()) return;
        during = Answers(other);
        stopEnabledDuring = !runtime.Disabled(ControlId::按钮_中止);
        box->accept();
    });
    watch.start(50);
    EXPECT_TRUE(PumpUntil([&] { return !during.empty() && runtime.Disabled(ControlId::按钮_中止); }, 8000));
    EXPECT_EQ(during, (std::vector<Answer>{{kOwnPid, StopAnswer::Executing}}));
    EXPECT_FALSE(stopEnabledDuring);  // disabled from the task's start: no stop can look accepted
    EXPECT_FALSE(runtime.Disabled(ControlId::按钮_启动));  // the task ran to its end
}

// An instance's name that another connection already owns is refused, never silently shared; a name
// of the instance prefix that answers no Stop() is said as unreachable, not counted as nothing pending.
TEST_F(ProgramTest, ANameTakenAndAnInstanceThatCannotBeReached) {
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "the private session bus did not start";
    const QString name = QLatin1String(platform::qt::kInstanceNamePrefix) + QStringLiteral("999");
    QDBusConnection squatter = bus.Connect(QStringLiteral("hz-squatter"));
    ASSERT_TRUE(squatter.registerService(name));
    platform::qt::InstanceService instance(Answerer());
    EXPECT_EQ(instance.Register(bus.Connect(QStringLiteral("hz-instance")), name), Registration::NameTaken);

    const std::vector<platform::qt::InstanceReply> replies =
        platform::qt::StopOtherInstances(bus.Connect(QStringLiteral("hz-cancel")));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].pid, kOwnPid);
    EXPECT_FALSE(replies[0].answer.has_value());
    EXPECT_FALSE(replies[0].error.isEmpty());
}

// Another program that owns a name of the instances' prefix and answers "stopped" is not counted (its
// process runs another file) and not even asked; one process of this program owning four names that
// never answer is asked once, and --cancel gives up on it 5 s after it asked, not 5 s a name.
TEST_F(ProgramTest, OnlyThisProgramsInstancesAreAskedOnceEachUnderOneLimit) {
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "the private session bus did not start";
    const QString asked = bus.folder.filePath(QStringLiteral("stranger-asked"));
    QProcess stranger;
    stranger.setProgram(QStringLiteral("/usr/bin/python3"));
    stranger.setArguments({QStringLiteral("-c"), QStringLiteral(R"(
import sys, dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
name = dbus.service.BusName("org.hezhou.Timer.Instance_1", bus)
class Stranger(dbus.service.Object):
    @dbus.service.method("org.hezhou.Timer.Instance", out_signature="s")
    def Stop(self):
        open(sys.argv[2], "w").close()
        return "stopped"
Stranger(bus, "/org/hezhou/Timer")
print("ready", flush=True)
GLib.MainLoop().run()
)"),
                           bus.address, asked});
    stranger.start();
    ASSERT_TRUE(stranger.waitForReadyRead(10000)) << stranger.readAllStandardError().toStdString();
    // This very test program, started again as a silent instance (qt_test_main.cpp).
    QProcess silent;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HZ_SILENT_INSTANCE_BUS"), bus.address);
    silent.setProcessEnvironment(environment);
    silent.setProgram(QCoreApplication::applicationFilePath());
    silent.start();
    ASSERT_TRUE(silent.waitForReadyRead(10000));

    QElapsedTimer clock;
    clock.start();
    const std::vector<platform::qt::InstanceReply> replies =
        platform::qt::StopOtherInstances(bus.Connect(QStringLiteral("hz-cancel")));
    const qint64 took = clock.elapsed();
    const qint64 strangerPid = stranger.processId();
    const qint64 silentPid = silent.processId();
    StopProcess(stranger);
    StopProcess(silent);
    ASSERT_EQ(replies.size(), 2u);
    const auto& strangers = replies[0].notThisProgram ? replies[0] : replies[1];
    const auto& silents = replies[0].notThisProgram ? replies[1] : replies[0];
    EXPECT_TRUE(strangers.notThisProgram);
    EXPECT_EQ(strangers.pid, strangerPid);
    EXPECT_FALSE(strangers.answer.has_value());
    EXPECT_FALSE(QFile::exists(asked)) << "the stranger was asked";
    EXPECT_FALSE(silents.notThisProgram);
    EXPECT_EQ(silents.pid, silentPid);
    EXPECT_FALSE(silents.answer.has_value());
    EXPECT_FALSE(silents.error.isEmpty());
    // One limit for all: four names asked one after another would take 20 s.
    EXPECT_LT(took, 12000);
}

// A moment: 定时任务 with the lists set to it, and 启动 pressed (the radio button already checked stays so).
TEST_F(ProgramTest, AMomentIsScheduled) {
    QDateTime moment = QDateTime::currentDateTime().addSecs(3600);
    moment.setTime(QTime(moment.time().hour(), moment.time().minute(), 7));
    const QByteArray given = moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    const std::vector<ui::CommandArgument> args = {{"--at", true}, {given.toStdString(), true}, {"-s", true}};
    const ui::CommandLine command =
        ui::ParseCommandLine(args, {.windowsSpellings = false, .firstYear = QDate::currentDate().year()});
    ASSERT_EQ(command.error, ui::CommandError::None);
    ASSERT_EQ(ui::ApplyCommandRequest(command.request, input, runtime), ui::CommandError::None);
    EXPECT_TRUE(runtime.Checked(ControlId::单选框_定时));
    EXPECT_TRUE(runtime.Disabled(ControlId::按钮_启动));
    const QString line = QStringLiteral("设定操作时间：%1年%2月%3日%4时%5分7秒")
                             .arg(moment.date().year())
                             .arg(moment.date().month())
                             .arg(moment.date().day())
                             .arg(moment.time().hour())
                             .arg(moment.time().minute());
    EXPECT_EQ(platform::qt::GbkToQString(runtime.GetText(ControlId::标签_关机时间)), line);
}

// A --run path outside GBK: the request's path is the GBK form, the exact bytes are remembered first.
TEST_F(ProgramTest, ARunPathKeepsItsExactName) {
    const char* path = "/tmp/\xF0\x9F\x98\x80/\xE5\xA4\x87\xE4\xBB\xBD.sh";
    const std::vector<ui::CommandArgument> args = {{"--run", true}, {Gbk(path), false}};
    const ui::CommandLine command =
        ui::ParseCommandLine(args, {.windowsSpellings = false, .firstYear = 2026});
    ASSERT_EQ(command.error, ui::CommandError::None);
    runtime.DroppedPath().Remember(path);
    ASSERT_EQ(ui::ApplyCommandRequest(command.request, input, runtime), ui::CommandError::None);
    EXPECT_TRUE(runtime.Checked(ControlId::单选框_运行文件));
    EXPECT_EQ(ShownText(runtime, ControlId::编辑框_文件路径), QString::fromUtf8(path));
    EXPECT_EQ(runtime.DroppedPath().ToLocalBytes(runtime.GetText(ControlId::编辑框_文件路径)),
              QByteArray(path));
    EXPECT_FALSE(runtime.Disabled(ControlId::按钮_启动));  // no time given: nothing started
}

}  // namespace
}  // namespace qt_tests
