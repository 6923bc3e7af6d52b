/*
 * Gives the receipt editors their shared look, place, context menu and keyboard handling.
 * EntryRoute is installed as an event filter on each widget of a route and turns Enter, Down and
 * Up presses into focus moves along it, letting an optional hook take Enter first.
 * ReceiptButtonBar puts the optional background switch at the left and each added button at the
 * right.
 */
#include "receipts/receiptwindow.h"

#include "common/colornames.h"
#include "common/datecheck.h"
#include "common/koreanfonts.h"
#include "widgets/popupmenus.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

namespace {

// The program's main window, whichever it is: the receipts open where it stands.
QMainWindow *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<QMainWindow *>(w))
            return window;
    }
    return nullptr;
}

} // namespace

void ApplyReceiptLook(QWidget *form, const QList<QLabel *> &captions, const QList<QLineEdit *> &edits,
                      const ReceiptSettings &s)
{
    // The wording takes bkcolor and bkfont, the edits fcolor and ffont, as on the contract screens.
    const auto colour = [](const QString &name) { return ColorFromName(name).value_or(QColor(Qt::black)); };
    // Only WindowText of the form is set, so captions that inherit the form's palette take
    // bkcolor; a name ColorFromName cannot read gives black.
    QPalette palette = form->palette();
    palette.setColor(QPalette::WindowText, colour(s.bkcolor));
    form->setPalette(palette);
    // A blank bkfont keeps each caption's own font; otherwise the office face replaces it at the
    // same size and boldness.
    if (!s.bkfont.trimmed().isEmpty()) {
        for (QLabel *label : captions) {
            QFont f = OfficeFont(s.bkfont, label->font().pointSizeF(), label->font().bold());
            label->setFont(f);
        }
    }
    for (QLineEdit *edit : edits) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Text, colour(s.fcolor));
        edit->setPalette(p);
        if (!s.ffont.trimmed().isEmpty())
            edit->setFont(OfficeFont(s.ffont, edit->font().pointSizeF()));
    }
    // "一金" and "印" keep the ideograph face whatever the office chose.
    for (QLabel *label : captions) {
        // Because this pass runs after the bkfont pass, 바탕체 wins for captions whose names begin
        // with HanjaGum or HanjaIn.
        if (label->objectName().startsWith(QLatin1String("HanjaGum")) || label->objectName().startsWith(QLatin1String("HanjaIn")))
            label->setFont(OfficeFont(QStringLiteral("바탕체"), label->font().pointSizeF()));
    }
}

void PlaceAtMainWindow(QWidget *form)
{
    if (QMainWindow *window = mainWindow())
        form->move(window->pos());
}

void ShowEditorPopup(QContextMenuEvent *event)
{
    if (QMenu *popup = EditorPopupMenu())
        popup->exec(event->globalPos());
}

QHBoxLayout *ReceiptRow(std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(6);
    for (QWidget *w : widgets) {
        // A nullptr becomes a stretch of factor 1, so {label, edit, nullptr} leaves the spare
        // width at the right.
        if (w)
            layout->addWidget(w);
        else
            layout->addStretch(1);
    }
    return layout;
}

void EntryRoute::setRoute(const QList<QWidget *> &route, EnterHook enter)
{
    m_route = route;
    m_enter = std::move(enter);
    for (QWidget *w : route)
        w->installEventFilter(this);
    // Tab order is chained in route order, so Tab and Enter walk the same sequence.
    for (qsizetype i = 1; i < route.size(); ++i)
        QWidget::setTabOrder(route[i - 1], route[i]);
}

void EntryRoute::moveFocus(QWidget *from, int step)
{
    const qsizetype at = m_route.indexOf(from);
    if (at < 0)
        return;
    // The walk skips disabled entries and stops at either end without wrapping: in the route A, B
    // (disabled), C, Up from C reaches A.
    for (qsizetype i = at + step; i >= 0 && i < m_route.size(); i += step) {
        if (m_route[i]->isEnabled()) {
            m_route[i]->setFocus(Qt::OtherFocusReason);
            if (auto *edit = qobject_cast<QLineEdit *>(m_route[i]))
                edit->selectAll();
            return;
        }
    }
}

EntryRoute::EnterHook EntryRoute::IssueDateEnter(QLineEdit *date, QWidget *next)
{
    return [date, next](QWidget *from) {
        if (from != date)
            return false;
        // When CheckDate rejects the date, the focus stays in the date edit, yet Enter still
        // counts as handled, so the route does not move on.
        if (CheckDate(date->displayText()))
            next->setFocus(Qt::OtherFocusReason);
        return true;
    };
}

bool EntryRoute::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Any modifier but the keypad one lets the key through to the widget; Enter on the number pad
    // is still routed.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed whether the hook or moveFocus handles it, so the dialog never sees it.
        if (!m_enter || !m_enter(widget))
            moveFocus(widget, 1);
        return true;
    case Qt::Key_Down: moveFocus(widget, 1); return true;
    case Qt::Key_Up: moveFocus(widget, -1); return true;
    default: return false;
    }
}

ReceiptButtonBar::ReceiptButtonBar(bool backgroundSwitch) : m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (backgroundSwitch) {
        auto *group = new QGroupBox(QStringLiteral("영수증 배경"));
        auto *g = new QHBoxLayout(group);
        background = new QCheckBox(QStringLiteral("영수증 배경 무늬를 출력한다."));
        background->setObjectName(QStringLiteral("IsReceiptBackground"));
        background->setChecked(true);
        g->addWidget(background);
        m_layout->addWidget(group);
    }
    // Buttons from add come after this stretch, so they gather at the right in the order they were
    // added.
    m_layout->addStretch(1);
}

QPushButton *ReceiptButtonBar::add(const QString &name, const QString &text, const QString &hint)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setToolTip(hint);
    // With autoDefault off, a focused button does not become the dialog's default button, which
    // leaves Enter to the entry route.
    b->setAutoDefault(false);
    b->setMinimumSize(90, 34);
    m_layout->addWidget(b);
    return b;
}
