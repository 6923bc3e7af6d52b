// The floor of the start-up benchmark: a bare Qt Widgets window of the main window's size,
// ended as soon as it has painted once.
#include <QApplication>
#include <QEvent>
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
            QMetaObject::invokeMethod(qApp, [] { QApplication::exit(0); }, Qt::QueuedConnection);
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
    window.resize(800, 574);
    window.show();
    return app.exec();
}
