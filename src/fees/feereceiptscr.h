// TFeeReceiptScr: the brokerage-fee receipt window ("중개수수료 영수증"), 800 by 574 at the main
// window's place. It shows what its FeeReceiptController holds and forwards typing and clicks.
#pragma once
#include "fees/feereceiptcontroller.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class ReceiptFormView;

class TFeeReceiptScr : public QDialog
{
    Q_OBJECT
public:
    explicit TFeeReceiptScr(const ReceiptSettings &settings, const OfficeInfo &info, QWidget *parent = nullptr);

    FeeReceiptController &controller() { return m_controller; }
    ReceiptFormView &view() { return *m_view; }

    QRadioButton *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QPushButton *PrintBtn = nullptr;
    QPushButton *ExitBtn = nullptr;

    void done(int result) override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildFeeLines();
    QWidget *buildBroker();
    QWidget *buildButtons();

    FeeReceiptController m_controller;
    ReceiptFormView *m_view;
    bool m_closed = false;
};

// Opens the fee receipt modally from the main menu.
void OpenFeeReceipt(QWidget *parent);
// Opens it from the fee calculator with the transaction amount and the fee, both in won.
void OpenFeeReceiptFromCalculator(QWidget *parent, const FeeHandOver &handOver);
