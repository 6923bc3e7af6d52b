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

    // The registry store's name of the tariff this desk last chose. The office's tax type and
    // posted rate are kept in its info row (the fields below); the registry names are those a
    // desk kept them under before, read once where the office has none yet.
    static constexpr auto TariffKey = "FeeTariff";
    static constexpr auto TaxTypeKey = "TaxType";
    static constexpr auto PostedRateKey = "PostedRate";
    static constexpr auto TaxTypeField = "Taxtype";
    static constexpr auto PostedRateField = "Postedrate";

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
    void TariffChoiceChange();
    void TaxTypeChange();
    void PostedRateChange();
    // Writes the office's tax type and posted rate into its info row.
    void rememberOfficeChoices();
    // Lays the form out for the chosen tariff: its classes, its transaction kinds, its rate
    // lists and its note; `toPostedRate` puts the broker's rate lists on the posted rate.
    void applyTariff(bool toPostedRate);
    // The transaction amount made up from its parts (monthly rent, exchange, pre-sale right)
    // as the tariff reckons it; for a sale or a lease, the amount typed for it.
    void amountFromParts();
    static bool hasParts(TariffDeal deal);
    // "한도액 적용" beside a fee the ceiling cut, "법정 한도 초과" beside one above the ceiling.
    void updateCeilingNote();
    void clearResult();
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
    qint64 m_typedAmount = 0;  // 만원, the amount given for a sale or a lease
    bool m_puttingAmount = false;
    bool m_capped = false;     // the last calculation cut the fee to the ceiling
    qint64 m_feeAgreedAboveCeiling = -1;  // the fee above the ceiling the person chose to keep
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
