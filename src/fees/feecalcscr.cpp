#include "fees/feecalcscr.h"

#include "common/moneytext.h"
#include "common/ui.h"
#include "fees/numberedit.h"
#include "fees/slotlabel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

FeeReceiptOpener &receiptOpener()
{
    static FeeReceiptOpener opener;
    return opener;
}

const QString NoteLines[] = {
    QStringLiteral("※ 주택이 있는 토지는 주택에 준하다."),
    QStringLiteral("※ 전세의 경우에는 전세금액을, 임대차인 경우에는 임대차금액을"),
    QStringLiteral("   기준으로 하며, 임대차중 월세인 경우 월세보증금액 + (월세액 x"),
    QStringLiteral("   계약기간 해당월수)로 산출된 금액을 기준으로 한다."),
    QStringLiteral("※ 중개수수료는 거래가액에 수수료율을 곱한 금액으로하되 요금액이"),
    QStringLiteral("   한도액을 초과하는 경우는 한도액의 범위내에서만 받을 수 있다."),
    QStringLiteral("※ 고급주택(매매가 6억원이상 또는 임대가 3억원이상)및 일반주택을"),
    QStringLiteral("   제외한 중개대상물은 중개의뢰인과 중개업자가 별도 체결하는 "),
    QStringLiteral("   계약에 따른다."),
};

// The labels whose blanks line texts up with the controls are set in a fixed-pitch font, in
// which a blank is as wide as a digit and a Hangul syllable as wide as two.
QFont fixedPitchFont(const QFont &base)
{
    QFont font(base);
    font.setFamilies({QStringLiteral("NanumGothicCoding"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QComboBox *rateList(const QStringList &items, const char *name)
{
    auto *list = named(new QComboBox, name);
    list->addItems(items);
    list->setCurrentIndex(0);
    list->setEnabled(false);
    return list;
}

} // namespace

void SetFeeReceiptOpener(FeeReceiptOpener opener)
{
    receiptOpener() = std::move(opener);
}

void OpenFeeCalculator(QWidget *parent)
{
    TFeeCalcScr calculator(parent);
    calculator.exec();
}

TFeeCalcScr::TFeeCalcScr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFeeCalcScr"));
    setWindowTitle(QStringLiteral("부동산 중개수수료 계산"));
    buildControls();
    arrangeTabOrder();
    Amount->setFocus();
}

void TFeeCalcScr::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildPropertyClassGroup());
    layout->addWidget(buildDealKindGroup());
    layout->addWidget(buildAmountGroup());
    layout->addWidget(buildResultRow());
    layout->addWidget(buildButtonRow());
    layout->addWidget(buildNote());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *TFeeCalcScr::buildPropertyClassGroup()
{
    auto *group = new QGroupBox(QStringLiteral("중개대상물 구분"));
    Div1 = named(new QRadioButton(QStringLiteral("일반주택")), "Div1");
    Div2 = named(new QRadioButton(QStringLiteral("고급주택 및 일반주택을 제외한 중개대상물")), "Div2");
    Div1->setChecked(true);
    TariffLbl = named(new QLabel(QStringLiteral("적용요율:")), "TariffLbl");
    TariffLbl->setEnabled(false);
    Tariff1 = rateList(SaleRateItems(), "Tariff1");
    Tariff2 = rateList(LeaseRateItems(), "Tariff2");
    Tariff2->setVisible(false);

    auto *classes = new QButtonGroup(group);
    classes->addButton(Div1);
    classes->addButton(Div2);
    connect(Div1, &QRadioButton::toggled, this, [this](bool on) { if (on) PropertyClassClick(); });
    connect(Div2, &QRadioButton::toggled, this, [this](bool on) { if (on) PropertyClassClick(); });

    auto *rate = new QHBoxLayout;
    rate->addSpacing(20);
    rate->addWidget(TariffLbl);
    rate->addWidget(Tariff1);
    rate->addWidget(Tariff2);
    rate->addStretch();
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(Div1);
    layout->addWidget(Div2);
    layout->addLayout(rate);
    return group;
}

QWidget *TFeeCalcScr::buildDealKindGroup()
{
    auto *group = new QGroupBox(QStringLiteral("거래구분"));
    BuySell = named(new QRadioButton(QStringLiteral("매매")), "BuySell");
    Hire = named(new QRadioButton(QStringLiteral("임대차")), "Hire");
    Rent = named(new QRadioButton(QStringLiteral("월세")), "Rent");
    BuySell->setChecked(true);
    auto *kinds = new QButtonGroup(group);
    for (QRadioButton *kind : {BuySell, Hire, Rent}) {
        kinds->addButton(kind);
        connect(kind, &QRadioButton::toggled, this, [this](bool on) { if (on) DealKindClick(); });
    }

    Deposit = named(new NumberEdit(MaxAmountManwon), "Deposit");
    MonthlyRent = named(new NumberEdit(MaxAmountManwon), "MonthlyRent");
    Term = named(new NumberEdit(99'999), "Term");
    Deposit->setUnit(QStringLiteral("만원"));
    MonthlyRent->setUnit(QStringLiteral("만원"));
    Term->setUnit(QStringLiteral("개월"));
    Lbl = named(new SlotLabel(QStringLiteral("보증금:           만원    월세:           만원   기간:     개월"),
                              {Deposit, MonthlyRent, Term}),
                "Lbl");
    Lbl->setFont(fixedPitchFont(font()));
    for (NumberEdit *input : {Deposit, MonthlyRent, Term}) {
        connect(input, &NumberEdit::left, this, &TFeeCalcScr::RentInputExit);
        input->setEnabled(false);
    }
    Lbl->setEnabled(false);

    auto *kindRow = new QHBoxLayout;
    for (QRadioButton *kind : {BuySell, Hire, Rent})
        kindRow->addWidget(kind);
    kindRow->addStretch();
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(kindRow);
    layout->addWidget(Lbl);
    return group;
}

QWidget *TFeeCalcScr::buildAmountGroup()
{
    auto *group = new QGroupBox(QStringLiteral("거래(매매)금액"));
    Amount = named(new NumberEdit(MaxAmountManwon), "Amount");
    Amount->setUnit(QStringLiteral("만원"));
    Amount->setFont(fixedPitchFont(font()));
    Amount->setFixedWidth(QFontMetrics(Amount->font()).horizontalAdvance(QStringLiteral("999,999,999  ")) + 8);
    Won = named(new QLabel(QStringLiteral("만원")), "Won");
    connect(Amount, &NumberEdit::valueChanged, this, &TFeeCalcScr::AmountChange);

    auto *layout = new QHBoxLayout(group);
    layout->addWidget(Amount);
    layout->addWidget(Won, 1);
    return group;
}

QWidget *TFeeCalcScr::buildResultRow()
{
    const QFont fixed = fixedPitchFont(font());
    auto *header = new QLabel(QStringLiteral("수수료율          수수료(원)         한도액(원)"));
    header->setFont(fixed);

    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setReadOnly(true);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit2 = named(new NumberEdit(999'999'999'999), "Edit2");
    Edit3 = named(new NumberEdit(999'999'999'999), "Edit3");
    Edit2->setUnit(QStringLiteral("원"));
    Edit3->setReadOnly(true);
    for (QLineEdit *result : {static_cast<QLineEdit *>(Edit1), static_cast<QLineEdit *>(Edit3)})
        result->setFocusPolicy(Qt::ClickFocus);

    // Each edit stands under its title and reaches to the next one.
    const QFontMetrics metrics(fixed);
    const QString titles = header->text();
    QList<int> starts;
    static const QRegularExpression title(QStringLiteral("\\S+"));
    for (auto it = title.globalMatch(titles); it.hasNext();)
        starts << metrics.horizontalAdvance(titles.left(it.next().capturedStart()));
    const int gap = 6;
    QLineEdit *const edits[] = {Edit1, Edit2, Edit3};
    auto *row = new QHBoxLayout;
    row->setSpacing(gap);
    for (int i = 0; i < 3; ++i) {
        const int width = i + 1 < starts.size() ? starts[i + 1] - starts[i] : starts[i] - starts[i - 1];
        edits[i]->setFixedWidth(width - gap);
        row->addWidget(edits[i]);
    }
    row->addStretch();

    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(header);
    layout->addLayout(row);
    return box;
}

QWidget *TFeeCalcScr::buildButtonRow()
{
    CalcBtn = named(new QPushButton(QStringLiteral("계 산")), "CalcBtn");
    ReceiptBtn = named(new QPushButton(QStringLiteral("영수증")), "ReceiptBtn");
    ExitBtn = named(new QPushButton(QStringLiteral("닫기")), "ExitBtn");
    CalcBtn->setEnabled(false);
    ReceiptBtn->setEnabled(false);
    connect(CalcBtn, &QPushButton::clicked, this, &TFeeCalcScr::CalcBtnClick);
    connect(ReceiptBtn, &QPushButton::clicked, this, &TFeeCalcScr::ReceiptBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    for (QPushButton *button : {CalcBtn, ReceiptBtn, ExitBtn}) {
        // Enter is handled by the form: it clicks only the button that has the focus.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    return box;
}

QLabel *TFeeCalcScr::buildNote()
{
    QStringList lines;
    for (const QString &line : NoteLines)
        lines << line;
    auto *note = named(new QLabel(lines.join(QLatin1Char('\n'))), "Note");
    note->setFont(fixedPitchFont(font()));
    note->setFrameShape(QFrame::Panel);
    note->setFrameShadow(QFrame::Sunken);
    note->setMargin(4);
    return note;
}

void TFeeCalcScr::arrangeTabOrder()
{
    const QList<QWidget *> order = {Div1, Div2, Tariff1, Tariff2, BuySell, Hire, Rent, Deposit,
                                    MonthlyRent, Term, Amount, CalcBtn, Edit2, ReceiptBtn, ExitBtn};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

DealKind TFeeCalcScr::dealKind() const
{
    if (BuySell->isChecked())
        return DealKind::Sale;
    return Rent->isChecked() ? DealKind::MonthlyRent : DealKind::Lease;
}

void TFeeCalcScr::CalcBtnClick()
{
    const qint64 amount = Amount->value();
    if (amount <= 0)
        return;
    const PropertyClass propertyClass = Div1->isChecked() ? PropertyClass::OrdinaryHousing : PropertyClass::Other;
    const QString chosenRate = (BuySell->isChecked() ? Tariff1 : Tariff2)->currentText();
    const FeeResult result = CalculateFee(propertyClass, dealKind(), amount, chosenRate);
    if (result.calculated) {
        Edit1->setText(result.rateText);
        Edit2->setValue(result.fee);
        Edit3->setValue(result.ceiling);
    } else if (!result.message.isEmpty()) {
        // The result of an earlier amount must not stand beside this one as if it were its own.
        for (QLineEdit *shown : {static_cast<QLineEdit *>(Edit1), static_cast<QLineEdit *>(Edit2),
                                 static_cast<QLineEdit *>(Edit3)})
            shown->clear();
        ui().message(result.message);
    }
    ReceiptBtn->setEnabled(bool(receiptOpener()));
}

void TFeeCalcScr::ReceiptBtnClick()
{
    if (receiptOpener())
        receiptOpener()(this, Amount->value() * 10'000, Edit2->value());
}

void TFeeCalcScr::AmountChange(qint64 amount)
{
    // The words follow every change, also one made by the monthly-rent inputs.
    Won->setText(amount > 0 ? QStringLiteral("만원  (") + ManwonToHangul(double(amount)) + QStringLiteral("원)")
                            : QStringLiteral("만원"));
    CalcBtn->setEnabled(amount > 0);
    if (amount <= 0)
        ReceiptBtn->setEnabled(false);
}

void TFeeCalcScr::RentInputExit()
{
    Amount->setValue(MonthlyRentAmount(Deposit->value(), MonthlyRent->value(), Term->value()));
}

void TFeeCalcScr::DealKindClick()
{
    const bool rent = Rent->isChecked();
    Lbl->setEnabled(rent);
    for (NumberEdit *input : {Deposit, MonthlyRent, Term})
        input->setEnabled(rent);
    if (Div2->isChecked())
        showRateListOfDealKind();
    (rent ? Deposit : Amount)->setFocus();
}

void TFeeCalcScr::PropertyClassClick()
{
    if (Div1->isChecked()) {
        for (QWidget *rate : std::initializer_list<QWidget *>{TariffLbl, Tariff1, Tariff2})
            rate->setEnabled(false);
        return;
    }
    TariffLbl->setEnabled(true);
    showRateListOfDealKind();
}

void TFeeCalcScr::showRateListOfDealKind()
{
    const bool sale = BuySell->isChecked();
    Tariff1->setVisible(sale);
    Tariff1->setEnabled(sale);
    Tariff2->setVisible(!sale);
    Tariff2->setEnabled(!sale);
}

void TFeeCalcScr::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);  // Escape closes from anywhere
        return;
    }
    // Enter moves on through the entries and never calculates by itself.
    QWidget *focus = focusWidget();
    if (focus == Term)
        Amount->setFocus(Qt::TabFocusReason);
    else if (focus == Deposit || focus == MonthlyRent || focus == Amount)
        focusNextChild();
    else if (auto *button = qobject_cast<QPushButton *>(focus); button && button->isEnabled())
        button->click();
}
