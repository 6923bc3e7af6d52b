// The floor of the start-up benchmark: a bare Qt Widgets window of the main window's size
// with one line of Korean text on it, ended as soon as it has painted once, saying when that
// was. The main window shows words, and the first words a Qt program paints load the system's font configuration
// and a font for Hangul: that is a cost of any window with text, so the floor pays it too.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {
// As the office program says it: "first-paint <processor seconds> <monotonic clock seconds>".
void reportFirstPaint()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    std::printf("first-paint %.6f %.9f\n", seconds(usage.ru_utime) + seconds(usage.ru_stime),
                double(now.tv_sec) + double(now.tv_nsec) * 1e-9);
    std::fflush(stdout);
}

class BareWindow : public QWidget
{
protected:
    bool event(QEvent *event) override
    {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    reportFirstPaint();
                    QApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return handled;
    }

private:
    bool m_painted = false;
};
}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("부동산 계약서 관리"), &window));
    window.resize(800, 574);
    window.show();
    return app.exec();
}
