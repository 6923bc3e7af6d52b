// The widgets of a free-standing receipt form, made from its entries and kept in step with its
// controller: text edits limited to their length, date edits, amount edits that refuse letters,
// the words edit; the captions the office's look applies to; and the order the keys move in.
#pragma once
#include "fees/receiptform.h"
#include "receipts/receiptwindow.h"

#include <QHash>
#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

class ReceiptFormView : public QObject
{
    Q_OBJECT
public:
    // The amounts show as "￦30,000,000" (the general receipt) or as "30,000,000" (the fee receipt).
    enum class AmountStyle { WonSign, Grouped };

    ReceiptFormView(ReceiptFormController &controller, AmountStyle amounts, QObject *parent = nullptr);

    // The edit of an entry of the form, made on first use.
    QLineEdit *edit(const QString &control);
    QList<QLineEdit *> edits() const { return m_edits.values(); }
    // A caption beside the entries, named when the office's look treats it apart ("HanjaIn").
    QLabel *caption(const QString &text, const QString &name = {});
    const QList<QLabel *> &captions() const { return m_captions; }

    // The order Enter, Down and Up follow (see EntryRoute).
    void setRoute(const QList<QWidget *> &route, EntryRoute::EnterHook enter = {});
    // Shows what the controller holds.
    void refresh();

signals:
    // The person left an amount edit holding this text.
    void amountLeft(const QString &control, const QString &text);

private:
    QLineEdit *makeEdit(const ReceiptEntry &entry);

    ReceiptFormController &m_controller;
    AmountStyle m_amounts;
    QHash<QString, QLineEdit *> m_edits;
    QList<QLabel *> m_captions;
    EntryRoute *m_route;
    bool m_refreshing = false;
};
