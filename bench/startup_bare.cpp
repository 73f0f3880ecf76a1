// The start-up baselines: a bare Qt program that shows a QMainWindow with a
// QMdiArea and ends as soon as the area has been painted once. With "--menus"
// it also shows the program's six menu titles and a status text: the least a
// program with Japanese menus pays, as its first text loads a Japanese font.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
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

const char* const MenuTitles[] = {"ファイル(&F)", "編集(&E)", "表示(&V)",
                                  "ツール(&T)", "ウィンドウ(&W)", "ヘルプ(&H)"};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    if (QApplication::arguments().contains(QStringLiteral("--menus"))) {
        for (const char* title : MenuTitles)
            window.menuBar()->addMenu(QString::fromUtf8(title));
        window.statusBar()->showMessage(QStringLiteral("データマネージャ"));
    }
    window.resize(600, 400);
    TExitAfterPaint exitAfterPaint;
    area->viewport()->installEventFilter(&exitAfterPaint);
    window.show();
    return app.exec();
}
