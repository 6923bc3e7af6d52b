// TReceiptScr: the receipt editor window ("영수증 발행하기"), 800 by 574 at the main window's
// position. It shows what its ReceiptController holds, forwards typing and clicks to it, and
// moves the focus as the office's forms always did (Enter and Down forward, Up back, Esc closes).
#pragma once
#include "receipts/receiptcontroller.h"

#include <QDialog>
#include <QHash>

class EntryRoute;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WonEdit;

class TReceiptScr : public QDialog
{
    Q_OBJECT
public:
    TReceiptScr(const ReceiptKind &kind, const ReceiptSettings &settings, QWidget *parent = nullptr);

    ReceiptController &controller() { return m_controller; }
    // FormShow: the pre-fill from the stored row.
    void prefill(int recno, const QVariantMap &row);

    // The controls, by their names on the form.
    QLineEdit *edit(const QString &name) const { return m_edits.value(name); }
    WonEdit *Won = nullptr;
    QLabel *Msg = nullptr;
    QList<QPushButton *> paymentButtons;
    QPushButton *PrintBtn = nullptr;
    QPushButton *EmptyReceipt = nullptr;
    QPushButton *ExitBtn = nullptr;
    QPushButton *ClearBtn = nullptr;
    QCheckBox *IsReceiptBackground = nullptr;

    void done(int result) override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QLineEdit *makeEdit(const QString &name, int maxBytes);
    QWidget *buildReceipt();
    QWidget *buildPayments();
    QWidget *buildButtons();
    void applyOfficeLook();
    void refresh();
    void focusControl(const QString &name);

    ReceiptController m_controller;
    EntryRoute *m_route;  // Enter / Up / Down order
    QHash<QString, QLineEdit *> m_edits;
    QList<QLabel *> m_captions;
    bool m_refreshing = false;
    bool m_closed = false;
};

// Opens the receipt editor `form` ("TReceiptScr") modally on the stored row `recno` of `table`,
// the way the contract editors and lists call it. Nothing is written to the row.
void OpenReceiptEditor(const QString &form, const QString &table, int recno, QWidget *parent = nullptr);

