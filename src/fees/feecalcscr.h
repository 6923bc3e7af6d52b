// 부동산 중개수수료 계산: the brokerage fee calculator the main window opens from its menu.
#pragma once
#include "fees/feehandover.h"
#include "fees/feetable.h"
#include "fees/tariffs.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class NumberEdit;
class SlotLabel;

// Opens the fee receipt filled with a transaction amount, its fee and the VAT, in won. The fee
// receipt registers itself here; until one is registered the calculator's "영수증" stays off.
using FeeReceiptOpener = std::function<void(QWidget *parent, const FeeHandOver &handOver)>;
void SetFeeReceiptOpener(FeeReceiptOpener opener);

// Shows the calculator modally; it is gone when this returns.
void OpenFeeCalculator(QWidget *parent);

class TFeeCalcScr : public QDialog
{
    Q_OBJECT
public:
    explicit TFeeCalcScr(QWidget *parent = nullptr);
    ~TFeeCalcScr() override;

    // The registry store's names of the calculator's remembered choices.
    static constexpr auto TariffKey = "FeeTariff";
    static constexpr auto TaxTypeKey = "TaxType";
    static constexpr auto PostedRateKey = "PostedRate";

private:
    void buildControls();
    QWidget *buildTariffRow();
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
    void FeeChange(qint64 fee);
    void RentInputExit();
    void ValueInputExit();
    void TariffChoiceChange();
    void OfficeChoiceChange();
    // Lays the form out for the chosen tariff: its classes, its transaction kinds, its rate
    // lists and its note.
    void applyTariff();
    int propertyClass() const;
    TariffDeal deal() const;
    // The question the inputs ask, with the transaction amount as the amount input shows it.
    TariffQuestion question() const;
    // The question of the inputs that make up the amount (monthly rent, exchange, pre-sale).
    TariffQuestion partsQuestion() const;
    bool generalTaxpayer() const;
    void DealKindClick();
    void PropertyClassClick();
    // Shows and enables the rate list of the current deal kind, hides and disables the other.
    void showRateListOfDealKind();
    DealKind dealKind() const;

    const Tariff *m_tariff = nullptr;
    QComboBox *TariffChoice, *TaxType, *PostedRate;
    QRadioButton *Div1, *Div2, *Div3;
    QLabel *TariffLbl;
    QComboBox *Tariff1, *Tariff2;
    QRadioButton *BuySell, *Exchange, *PreSale, *Hire, *Rent;
    NumberEdit *Deposit, *MonthlyRent, *Term;
    SlotLabel *Lbl;
    NumberEdit *Value1, *Value2, *PaidIn, *Premium;
    SlotLabel *ExchangeLbl, *PreSaleLbl;
    NumberEdit *Amount;
    QLabel *Won;
    QLineEdit *Edit1;
    NumberEdit *Edit2, *Edit3;
    QLabel *CapLbl;
    QWidget *VatRow;
    NumberEdit *Edit4, *Edit5;
    QLabel *Note;
    QPushButton *CalcBtn, *ReceiptBtn, *ExitBtn;
};
