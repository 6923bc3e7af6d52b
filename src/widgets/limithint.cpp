/*
 * Shows a limit note as a label parented to the edit's window, made on the first show and reused
 * after. The LimitHint is a QObject child of the edit and watches it with an event filter: losing
 * the focus or hiding hides the note, and moving or resizing moves it. Scrolling in any enclosing
 * scroll area also moves it. Because the window owns the label, the destructor deletes it by hand.
 * The two note functions build the wording the hint is made with.
 */
#include "widgets/limithint.h"

#include "common/koreanfonts.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

LimitHint::LimitHint(QLineEdit *edit, const QString &text)
    : QObject(edit), m_edit(edit), m_watched(edit), m_text(text)
{
    // The filter lets the hint react to the edit's own events, which have no signals, without
    // subclassing the edit.
    edit->installEventFilter(this);
}

LimitHint::~LimitHint()
{
    // Without this the label would outlive the edit in the window; if the window already deleted
    // it, the QPointer is null and the delete does nothing.
    delete m_label.data();
}

LimitHint *LimitHint::of(const QLineEdit *edit)
{
    // Only a direct child counts, as the constructor makes it; a null edit gives nullptr, so
    // callers need not check.
    return edit ? edit->findChild<LimitHint *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool LimitHint::isShown() const
{
    return m_label && m_label->isVisible();
}

void LimitHint::setAtLimit(bool atLimit)
{
    if (atLimit)
        show();
    else
        hide();
}

void LimitHint::refused()
{
    show();
}

void LimitHint::hide()
{
    if (m_label)
        m_label->hide();
}

void LimitHint::show()
{
    // No note appears for a hidden or destroyed edit; the label is then never made.
    if (!m_edit || !m_edit->isVisible())
        return;
    if (!m_label) {
        // A child of the window, not of the edit's row: nothing around the edit clips it.
        m_label = new QLabel(m_text, m_edit->window());
        m_label->setObjectName(QStringLiteral("LimitHint"));
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = OfficeFont(QStringLiteral("굴림"));
        font.setPixelSize(12);
        m_label->setFont(font);
        m_label->setStyleSheet(QStringLiteral(
            "QLabel { background: #fff6d5; color: #a00000; border: 1px solid #d0a060; padding: 1px 5px; }"));
    }
    // Connected once, on the first show, to every scroll area among the ancestors, not only the
    // nearest one.
    if (!m_watchingScroll) {
        // Scrolling the document moves the edit without telling it: the note follows.
        m_watchingScroll = true;
        for (QWidget *w = m_edit->parentWidget(); w; w = w->parentWidget())
            if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
                connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &LimitHint::place);
                connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &LimitHint::place);
            }
    }
    // Sized before place(), which reads the label's size to decide above or below.
    m_label->adjustSize();
    place();
    // Raised so that siblings in the window drawn on top of it do not cover the note.
    m_label->raise();
    m_label->show();
}

void LimitHint::place()
{
    if (!m_label || !m_edit)
        return;
    QWidget *window = m_label->parentWidget();
    const QSize size = m_label->size();
    // Under the edit; above it when the window has no room below.
    QPoint at = m_edit->mapTo(window, QPoint(0, m_edit->height() + 1));
    // Example: window 300 high, edit bottom at 280 gives y 281; a label 20 high ends at 301, past
    // 300, so it goes to the edit's top minus 21.
    if (at.y() + size.height() > window->height())
        at.setY(m_edit->mapTo(window, QPoint(0, 0)).y() - size.height() - 1);
    // The upper bound is kept at least 0, so a label wider than the window sits at x 0 and
    // std::clamp always gets a valid range.
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - size.width())));
    at.setY(std::max(0, at.y()));
    m_label->move(at);
}

bool LimitHint::eventFilter(QObject *watched, QEvent *event)
{
    // Compared as a plain object: the edit may be half destroyed when it loses the focus.
    if (watched == m_watched) {
        switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Placing only when shown avoids work for a note that is not there.
            if (isShown())
                place();
            break;
        default:
            break;
        }
    }
    // The event is never consumed: the edit still gets its focus, hide, move and resize events.
    return QObject::eventFilter(watched, event);
}

QString TextLimitNote(int maxBytes)
{
    // Example: 17 bytes gives 17 and 8 (17 / 2); with fewer than 2 bytes no Hangul character fits,
    // so the count is left out.
    if (maxBytes < 2)
        return QStringLiteral("더 이상 입력할 수 없습니다 (최대 영문·숫자 %1자)").arg(maxBytes);
    return QStringLiteral("더 이상 입력할 수 없습니다 (최대 영문·숫자 %1자, 한글 %2자)").arg(maxBytes).arg(maxBytes / 2);
}

QString NumberLimitNote(const QString &largest)
{
    return QStringLiteral("더 이상 입력할 수 없습니다 (최대 %1)").arg(largest);
}
