// The start-up baseline: a bare Qt program that shows a QMainWindow with a
// QMdiArea and ends as soon as the area has been painted once.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>

#include <cstdlib>

namespace {

class TExitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    window.resize(600, 400);
    TExitAfterPaint exitAfterPaint;
    area->viewport()->installEventFilter(&exitAfterPaint);
    window.show();
    return app.exec();
}
