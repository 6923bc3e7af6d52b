// 부동산 중개수수료 계산: the brokerage fee calculator the main window opens from its menu.
#pragma once
#include "fees/feetable.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class NumberEdit;
class SlotLabel;

// Opens the fee receipt filled with a transaction amount and its fee, both in won. The fee
// receipt registers itself here; until one is registered the calculator's "영수증" stays off.
using FeeReceiptOpener = std::function<void(QWidget *parent, qint64 amountWon, qint64 feeWon)>;
void SetFeeReceiptOpener(FeeReceiptOpener opener);

// Shows the calculator modally; it is gone when this returns.
void OpenFeeCalculator(QWidget *parent);

class TFeeCalcScr : public QDialog
{
    Q_OBJECT
public:
    explicit TFeeCalcScr(QWidget *parent = nullptr);

private:
    void buildControls();
    QWidget *buildPropertyClassGroup();
    QWidget *buildDealKindGroup();
    QWidget *buildAmountGroup();
    QWidget *buildResultRow();
    QWidget *buildButtonRow();
    QLabel *buildNote();
    void arrangeTabOrder();
    void keyPressEvent(QKeyEvent *event) override;

    void CalcBtnClick();
    void ReceiptBtnClick();
    void AmountChange(qint64 amount);
    void RentInputExit();
    void DealKindClick();
    void PropertyClassClick();
    // Shows and enables the rate list of the current deal kind, hides and disables the other.
    void showRateListOfDealKind();
    DealKind dealKind() const;

    QRadioButton *Div1, *Div2;
    QLabel *TariffLbl;
    QComboBox *Tariff1, *Tariff2;
    QRadioButton *BuySell, *Hire, *Rent;
    NumberEdit *Deposit, *MonthlyRent, *Term;
    SlotLabel *Lbl;
    NumberEdit *Amount;
    QLabel *Won;
    QLineEdit *Edit1;
    NumberEdit *Edit2, *Edit3;
    QPushButton *CalcBtn, *ReceiptBtn, *ExitBtn;
};
