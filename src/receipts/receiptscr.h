// TReceiptScr: the receipt editor window ("영수증 발행하기"), 800 by 574 at the main window's
// position. It shows what its ReceiptController holds, forwards typing and clicks to it, and
// moves the focus as the office's forms always did (Enter and Down forward, Up back, Esc closes).
#pragma once
#include "receipts/receiptcontroller.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QContextMenuEvent;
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QLineEdit *makeEdit(const QString &name, int maxBytes);
    QWidget *buildReceipt();
    QWidget *buildPayments();
    QWidget *buildButtons();
    void applyOfficeLook();
    void refresh();
    void focusControl(const QString &name);
    void moveFocus(QWidget *from, int step);
    void issueDateEnter();

    ReceiptController m_controller;
    QHash<QString, QLineEdit *> m_edits;
    QList<QWidget *> m_route;  // Enter / Up / Down order
    QList<QLabel *> m_captions;
    bool m_refreshing = false;
    bool m_closed = false;
};

// Opens the receipt editor `form` ("TReceiptScr") modally on the stored row `recno` of `table`,
// the way the contract editors and lists call it. Nothing is written to the row.
void OpenReceiptEditor(const QString &form, const QString &table, int recno, QWidget *parent = nullptr);

// What every receipt editor window shares: the office's screen colours and fonts (wording in
// bkcolor and bkfont, edits in fcolor and ffont, "一金" and "印" in 바탕체), the main window's
// place, and the editors' context menu of the main window.
void ApplyReceiptLook(QWidget *form, const QList<QLabel *> &captions, const QList<QLineEdit *> &edits,
                      const ReceiptSettings &settings);
void PlaceAtMainWindow(QWidget *form);
void ShowEditorPopup(QContextMenuEvent *event);
