// What a file manager does when a file is dragged out of it: a small window that, dragged with the
// mouse, offers the files named on its command line as text/uri-list (file:// URLs, percent-encoded).
// Prints "ready X Y W H" (its place on the screen) once it is shown, and "dropped ACTION" when the drag
// ends (ACTION is 0 when nobody took the drop). It stays until its standard input ends (at most a
// minute): the drop's target reads the data from it after the drag has ended.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

#include <cstdio>

namespace {

class DragSource : public QLabel {
  public:
    explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
        setText(QStringLiteral("drag these files"));
        setAlignment(Qt::AlignCenter);
        setWindowTitle(QStringLiteral("e2e drag source"));
        setFixedSize(160, 60);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override { pressedAt_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton) || dragging_) return;
        if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
        dragging_ = true;
        auto* drag = new QDrag(this);
        auto* files = new QMimeData;
        files->setUrls(urls_);
        drag->setMimeData(files);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("dropped %d\n", static_cast<int>(action));
        std::fflush(stdout);
    }
    void showEvent(QShowEvent* event) override {
        QLabel::showEvent(event);
        QTimer::singleShot(100, this, [this] {
            const QPoint origin = mapToGlobal(QPoint(0, 0));
            std::printf("ready %d %d %d %d\n", origin.x(), origin.y(), width(), height());
            std::fflush(stdout);
        });
    }

  private:
    QList<QUrl> urls_;
    QPoint pressedAt_;
    bool dragging_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QList<QUrl> urls;
    for (const QString& path : app.arguments().mid(1)) urls.append(QUrl::fromLocalFile(path));
    DragSource source(urls);
    source.move(40, 40);
    source.show();
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[64];
        if (read(0, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QApplication::quit();
        }
    });
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}
