// The yardstick for the Linux program's start-up, memory and idle cost: a Qt Widgets window of the main
// window's size with one label, and nothing else. With --label it rewrites the label with the time once
// a second, as the program rewrites its clock line.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(351, 259);
    QLabel label(QStringLiteral("minimal"), &window);
    label.move(5, 4);
    label.resize(240, 16);
    QTimer clock;
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        QObject::connect(&clock, &QTimer::timeout, &label,
                         [&label] { label.setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); });
        clock.start(1000);
    }
    window.show();
    return application.exec();
}
