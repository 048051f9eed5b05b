// The yardstick for the Linux program's start-up and memory: a Qt Widgets window of the main window's
// size with one label, and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(351, 259);
    QLabel label(QStringLiteral("minimal"), &window);
    label.move(5, 4);
    window.show();
    return application.exec();
}
