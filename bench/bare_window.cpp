// The floor of the start-up benchmark: a bare Qt Widgets window of the main window's size
// with one line of Korean text on it, ended as soon as it has painted once, saying when that
// was. The main window shows words, and the first words a Qt program paints load the system's
// font configuration and a font for Hangul: that is a cost of any window with text, so the floor
// pays it too.
#include "common/firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {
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
                    ReportFirstPaint();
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
