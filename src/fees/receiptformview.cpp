/*
 * Builds one widget per form entry on first request and keeps the widgets in step with the
 * controller in both directions. The person's typing in an edit is pushed to the controller
 * through a lambda bound to that entry's control name. The controller's changed signal triggers
 * refresh, which writes the controller's values back into every edit. m_refreshing is set for the
 * whole refresh, so these write-backs are not reported as typing. The widget is chosen from the
 * entry kind and the view's AmountStyle. The key order is delegated to an EntryRoute owned by the
 * view.
 */
#include "fees/receiptformview.h"

#include "fees/numberedit.h"
#include "receipts/receiptwindow.h"
#include "receipts/wonedit.h"
#include "widgets/cp949validator.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Four, two and two digits between slashes, with a blank shown as a space, so an untouched date
// reads "    /  /  ".
const QString DateMask = QStringLiteral("0000/00/00; ");
constexpr qint64 MaxWon = 999'999'999'999'999;  // 15 digits, the reach of the amount in words

// Only date edits get an input mask here, so a mask marks an edit as a date.
bool isDate(const QLineEdit *edit) { return !edit->inputMask().isEmpty(); }
// For date edits the shown text, separators and blanks included, is what the controller stores and
// compares against.
QString typedText(const QLineEdit *edit) { return isDate(edit) ? edit->displayText() : edit->text(); }
} // namespace

ReceiptFormView::ReceiptFormView(ReceiptFormController &controller, AmountStyle amounts, QObject *parent)
    : QObject(parent), m_controller(controller), m_amounts(amounts), m_route(new EntryRoute(this))
{
    connect(&controller, &ReceiptFormController::changed, this, &ReceiptFormView::refresh);
}

QLineEdit *ReceiptFormView::edit(const QString &control)
{
    // Each control has at most one edit; later calls return the same widget.
    if (QLineEdit *made = m_edits.value(control))
        return made;
    const ReceiptEntry *entry = m_controller.form().entry(control);
    // A control that is not among the form's entries stops the program through qFatal instead of
    // returning null.
    if (!entry)
        qFatal("no entry %s on the receipt form", qPrintable(control));
    QLineEdit *made = makeEdit(*entry);
    made->setObjectName(control);
    m_edits.insert(control, made);
    return made;
}

QLineEdit *ReceiptFormView::makeEdit(const ReceiptEntry &entry)
{
    const QString control = entry.control;
    // In the won-sign style, a WonEdit's edited and cleared signals map onto setAmount and
    // setAmountEmpty.
    if (entry.kind == EntryKind::Amount && m_amounts == AmountStyle::WonSign) {
        auto *won = new WonEdit;
        connect(won, &WonEdit::amountEdited, this, [this, control](qint64 value) {
            // During refresh the edit is only showing the controller's value, so feeding it back
            // is skipped.
            if (!m_refreshing)
                m_controller.setAmount(control, value);
        });
        connect(won, &WonEdit::amountCleared, this, [this, control] {
            if (!m_refreshing)
                m_controller.setAmountEmpty(control);
        });
        return won;
    }
    if (entry.kind == EntryKind::Amount) {
        // The maximum keeps each accepted amount within 15 digits, matching ParseWon's limit.
        auto *number = new NumberEdit(MaxWon);
        // NumberEdit starts as "0"; clearing it matches the controller, where the amount starts
        // empty.
        number->clear();
        connect(number, &NumberEdit::valueChanged, this, [this, control](qint64 value) {
            if (!m_refreshing)
                m_controller.setAmount(control, value);
        });
        // The text is passed as shown, not as a value, so the receiver sees exactly what was left
        // in the edit.
        connect(number, &NumberEdit::left, this, [this, control, number] { emit amountLeft(control, number->text()); });
        return number;
    }
    auto *edit = new QLineEdit;
    if (entry.kind == EntryKind::Date) {
        edit->setInputMask(DateMask);
        edit->setFixedWidth(100);
    } else if (entry.maxLength > 0) {
        // The CP949 byte limit applies only to non-date entries that declare a length; dates are
        // bounded by their mask.
        LimitCp949Length(edit, entry.maxLength);
    }
    connect(edit, &QLineEdit::textEdited, this, [this, control, edit] {
        if (!m_refreshing)
            m_controller.setText(control, typedText(edit));
    });
    return edit;
}

QLabel *ReceiptFormView::caption(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    if (!name.isEmpty())
        label->setObjectName(name);
    m_captions << label;
    return label;
}

void ReceiptFormView::refresh()
{
    // While this is set, every lambda above ignores its signal, so the writes below never re-enter
    // the controller.
    m_refreshing = true;
    for (auto it = m_edits.constBegin(); it != m_edits.constEnd(); ++it) {
        const QString &control = it.key();
        QLineEdit *edit = it.value();
        if (auto *won = qobject_cast<WonEdit *>(edit)) {
            if (m_controller.amountEmpty(control))
                won->setEmpty();
            else if (won->isEmpty() || won->value() != m_controller.amount(control))
                won->setValue(m_controller.amount(control));
        } else if (auto *number = qobject_cast<NumberEdit *>(edit)) {
            if (m_controller.amountEmpty(control))
                number->clear();
            else if (number->text().isEmpty() || number->value() != m_controller.amount(control))
                number->setValue(m_controller.amount(control));
        } else if (typedText(edit) != m_controller.text(control)) {
            // Text and date edits are compared through typedText, the same reading that was
            // stored.
            edit->setText(m_controller.text(control));
        }
    }
    m_refreshing = false;
}

void ReceiptFormView::setRoute(const QList<QWidget *> &route, EntryRoute::EnterHook enter)
{
    // The Enter hook is handed over with the route.
    m_route->setRoute(route, std::move(enter));
}
