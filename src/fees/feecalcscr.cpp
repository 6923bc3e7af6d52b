/*
 * Builds and runs the brokerage fee calculator dialog. The constructor builds every control, sets
 * the tab order and lays the form out for the remembered tariff, then copies a desk's earlier tax
 * type and posted rate into the office's info row. The chosen transaction kind and its part inputs
 * feed amountFromParts, which writes the amount input. The calculate button sends question() to
 * ApplyTariff and fills the rate, fee and ceiling edits, and FeeChange keeps the VAT, the total
 * and the ceiling word in step with the fee. The receipt is reached only through the opener
 * registered with SetFeeReceiptOpener, which every calculator shares through one function-local
 * static.
 */
#include "fees/feecalcscr.h"

#include "common/moneytext.h"
#include "common/inistore.h"
#include "common/ui.h"
#include "data/officedata.h"
#include "data/officeinfo.h"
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

#include <algorithm>

namespace {

// One opener serves the whole program. It is held in a function-local static, so it exists from
// the first call, whether that call comes from SetFeeReceiptOpener or from a calculator, and it
// stays empty until something registers.
FeeReceiptOpener &receiptOpener()
{
    static FeeReceiptOpener opener;
    return opener;
}


// The labels whose blanks line texts up with the controls are set in a fixed-pitch font, in
// which a blank is as wide as a digit and a Hangul syllable as wide as two.
QFont fixedPitchFont(const QFont &base)
{
    QFont font(base);
    // The families are tried in order; the style hint and the fixed-pitch flag steer Qt's font
    // matching toward a monospace face where neither family is installed.
    font.setFamilies({QStringLiteral("NanumGothicCoding"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// Sets the Qt object name and returns the same pointer, so a widget can be created, named and
// stored in one expression.
template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A rate list starts on its first item and disabled; PropertyClassClick and showRateListOfDealKind
// enable it only for a class whose rate the broker sets.
QComboBox *rateList(const QStringList &items, const char *name)
{
    auto *list = named(new QComboBox, name);
    list->addItems(items);
    list->setCurrentIndex(0);
    list->setEnabled(false);
    return list;
}

// Puts new items into a list, keeping the chosen text where it is still offered.
void replaceItems(QComboBox *list, const QStringList &items)
{
    // Compares the new items with the list's present items first; when they are equal, the list is
    // left untouched, chosen index included.
    if (items == QStringList([list] {
            QStringList now;
            for (int i = 0; i < list->count(); ++i)
                now << list->itemText(i);
            return now;
        }()))
        return;
    const QString chosen = list->currentText();
    list->clear();
    list->addItems(items);
    // indexOf gives -1 when the chosen text is no longer offered, and max turns that into index 0.
    // A chosen rate that the shortened list lacks therefore falls back to the list's first rate.
    list->setCurrentIndex(std::max(0, int(items.indexOf(chosen))));
}

QString registryText(const char *key, const QString &fallback)
{
    // Reads from the registry section named by RegistryConfigKey; an empty stored value counts as
    // unset and yields `fallback`.
    const QString value = Registry().value(QString::fromLatin1(RegistryConfigKey), QString::fromLatin1(key));
    return value.isEmpty() ? fallback : value;
}

void rememberText(const char *key, const QString &value)
{
    // Writes to the same section that registryText reads, so the value is found the next time a
    // calculator opens.
    Registry().setValue(QString::fromLatin1(RegistryConfigKey), QString::fromLatin1(key), value);
}

// These are the tax types exactly as the TaxType list shows them. generalTaxpayer compares against
// the first one, and the office row stores the shown text.
const QString GeneralTaxpayer = QStringLiteral("일반과세자");
const QString SimplifiedTaxpayer = QStringLiteral("간이과세자");

// The office's choice from its info row; where the office has none yet, the one this desk
// made before the office kept it, else `fallback`.
QString officeChoice(const char *field, const char *registryKey, const QString &fallback)
{
    // The text is trimmed, so a field that holds only blanks counts as empty and the registry is
    // used instead.
    const QString stored = OfficeInfo::current().text(QString::fromLatin1(field)).trimmed();
    return stored.isEmpty() ? registryText(registryKey, fallback) : stored;
}

} // namespace

void SetFeeReceiptOpener(FeeReceiptOpener opener)
{
    // Replaces any opener registered before. Later calculations turn the receipt button on only
    // while the stored function is non-empty.
    receiptOpener() = std::move(opener);
}

void OpenFeeCalculator(QWidget *parent)
{
    // The dialog lives on the stack, so it and all its child widgets are destroyed as soon as exec
    // returns.
    TFeeCalcScr calculator(parent);
    calculator.exec();
}

TFeeCalcScr::TFeeCalcScr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFeeCalcScr"));
    setWindowTitle(QStringLiteral("부동산 중개수수료 계산"));
    // m_tariff must be set before buildControls runs, because buildTariffRow selects TariffChoice
    // by m_tariff->id. When no id is stored, the current tariff's id is used.
    m_tariff = &TariffById(registryText(TariffKey, CurrentTariff().id));
    // Order matters: the tab order and applyTariff both use widgets that only buildControls
    // creates.
    buildControls();
    arrangeTabOrder();
    // Passing true puts the broker's rate lists on the office's posted rate when the form opens.
    applyTariff(true);
    // A desk's choices from before the office kept them become the office's.
    if (OfficeInfo::current().text(QString::fromLatin1(TaxTypeField)).trimmed().isEmpty()
        || OfficeInfo::current().text(QString::fromLatin1(PostedRateField)).trimmed().isEmpty()) {
        // Both fields are written even when only one was blank, so the stored pair matches what
        // the two lists show.
        SetOfficeInfoText(QString::fromLatin1(TaxTypeField), TaxType->currentText());
        SetOfficeInfoText(QString::fromLatin1(PostedRateField), PostedRate->currentText());
    }
    // Focus goes to the amount last, after applyTariff's call to DealKindClick may have moved it
    // elsewhere.
    Amount->setFocus();
}

TFeeCalcScr::~TFeeCalcScr()
{
    // The inputs lose the focus as the window goes: their "left" must not reach a form that is
    // already half destroyed.
    for (NumberEdit *input : findChildren<NumberEdit *>())
        disconnect(input, nullptr, this, nullptr);
}

void TFeeCalcScr::buildControls()
{
    // The layout is set on the dialog itself. Each build method creates the members that the
    // handlers use, so all of these calls must finish before any handler runs.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTariffRow());
    layout->addWidget(buildPropertyClassGroup());
    layout->addWidget(buildDealKindGroup());
    layout->addWidget(buildAmountGroup());
    layout->addWidget(buildResultRow());
    layout->addWidget(buildButtonRow());
    layout->addWidget(buildNote());
    // SetFixedSize makes the dialog follow its size hint, so rows hidden or shown by applyTariff
    // and DealKindClick shrink or grow the window instead of leaving gaps.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The tariff the fee is taken from (this desk's choice, remembered), and the office's own
// standing: its tax type and the rate it posts for what the table leaves to the broker, kept
// in the office's info row.
QWidget *TFeeCalcScr::buildTariffRow()
{
    TariffChoice = named(new QComboBox, "TariffChoice");
    // Each item carries the tariff's id as its data; TariffChoiceChange looks the tariff up by
    // that id.
    for (const Tariff &tariff : Tariffs())
        TariffChoice->addItem(tariff.name, tariff.id);
    // The index is set before the signal is connected, so selecting the stored tariff does not run
    // TariffChoiceChange during construction.
    TariffChoice->setCurrentIndex(TariffChoice->findData(m_tariff->id));
    connect(TariffChoice, &QComboBox::currentIndexChanged, this, &TFeeCalcScr::TariffChoiceChange);

    TaxType = named(new QComboBox, "TaxType");
    TaxType->addItems({GeneralTaxpayer, SimplifiedTaxpayer});
    // A stored text that the list does not offer makes findText return -1, and max then picks the
    // first item, the general taxpayer.
    TaxType->setCurrentIndex(
        std::max(0, int(TaxType->findText(officeChoice(TaxTypeField, TaxTypeKey, GeneralTaxpayer)))));
    PostedRate = named(new QComboBox, "PostedRate");
    PostedRate->addItems(SaleRateItems());
    // The default posted rate is the last sale rate; a stored rate the list does not offer falls
    // back to the first item.
    PostedRate->setCurrentIndex(std::max(
        0, int(PostedRate->findText(officeChoice(PostedRateField, PostedRateKey, SaleRateItems().last())))));
    // These are connected only after both indexes are set, so construction never stores office
    // choices or reapplies the tariff from here.
    connect(TaxType, &QComboBox::currentIndexChanged, this, &TFeeCalcScr::TaxTypeChange);
    connect(PostedRate, &QComboBox::currentIndexChanged, this, &TFeeCalcScr::PostedRateChange);

    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("요율표:")));
    layout->addWidget(TariffChoice);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("과세유형:")));
    layout->addWidget(TaxType);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("게시요율:")));
    layout->addWidget(PostedRate);
    layout->addStretch();
    return box;
}

QWidget *TFeeCalcScr::buildPropertyClassGroup()
{
    auto *group = new QGroupBox(QStringLiteral("중개대상물 구분"));
    // applyTariff gives Div1 to Div3 the tariff's class names, and propertyClass reads their
    // checked state as 0, 1 or 2.
    Div1 = named(new QRadioButton, "Div1");
    Div2 = named(new QRadioButton, "Div2");
    Div3 = named(new QRadioButton, "Div3");
    // Div1 is checked before the toggled connections exist, so no handler runs here.
    Div1->setChecked(true);
    TariffLbl = named(new QLabel(QStringLiteral("적용요율:")), "TariffLbl");
    TariffLbl->setEnabled(false);
    Tariff1 = rateList(SaleRateItems(), "Tariff1");
    Tariff2 = rateList(LeaseRateItems(), "Tariff2");
    // Only one rate list is visible at a time; showRateListOfDealKind swaps them according to the
    // deal kind.
    Tariff2->setVisible(false);

    // The button group keeps the three buttons exclusive. A change toggles two buttons, one off
    // and one on, and only the one turning on calls PropertyClassClick.
    auto *classes = new QButtonGroup(group);
    for (QRadioButton *div : {Div1, Div2, Div3}) {
        classes->addButton(div);
        connect(div, &QRadioButton::toggled, this, [this](bool on) { if (on) PropertyClassClick(); });
    }

    auto *rate = new QHBoxLayout;
    rate->addSpacing(20);
    rate->addWidget(TariffLbl);
    rate->addWidget(Tariff1);
    rate->addWidget(Tariff2);
    rate->addStretch();
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(Div1);
    layout->addWidget(Div2);
    layout->addWidget(Div3);
    layout->addLayout(rate);
    return group;
}

QWidget *TFeeCalcScr::buildDealKindGroup()
{
    auto *group = new QGroupBox(QStringLiteral("거래구분"));
    BuySell = named(new QRadioButton(QStringLiteral("매매")), "BuySell");
    Exchange = named(new QRadioButton(QStringLiteral("교환")), "Exchange");
    PreSale = named(new QRadioButton(QStringLiteral("분양권")), "PreSale");
    Hire = named(new QRadioButton(QStringLiteral("임대차")), "Hire");
    Rent = named(new QRadioButton(QStringLiteral("월세")), "Rent");
    BuySell->setChecked(true);
    auto *kinds = new QButtonGroup(group);
    for (QRadioButton *kind : {BuySell, Exchange, PreSale, Hire, Rent}) {
        kinds->addButton(kind);
        connect(kind, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            // DealKindClick first sets which inputs are enabled and shown; amountFromParts then
            // rebuilds the amount, so switching back to a sale restores m_typedAmount.
            DealKindClick();
            amountFromParts();
        });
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
        // Each part input recomputes the amount when it changes, enabled or not; amountFromParts
        // reads the parts only when the current kind has them.
        connect(input, &NumberEdit::valueChanged, this, &TFeeCalcScr::amountFromParts);
        // The inputs stay disabled until Rent is chosen, when DealKindClick enables them.
        input->setEnabled(false);
    }
    Lbl->setEnabled(false);

    // The two values an exchange or a pre-sale right is taken from.
    Value1 = named(new NumberEdit(MaxAmountManwon), "Value1");
    Value2 = named(new NumberEdit(MaxAmountManwon), "Value2");
    PaidIn = named(new NumberEdit(MaxAmountManwon), "PaidIn");
    Premium = named(new NumberEdit(MaxAmountManwon), "Premium");
    ExchangeLbl = named(new SlotLabel(QStringLiteral("교환대상(1):           만원   교환대상(2):           만원"),
                                      {Value1, Value2}),
                        "ExchangeLbl");
    PreSaleLbl = named(new SlotLabel(QStringLiteral("납입금액:           만원   프리미엄:           만원"),
                                     {PaidIn, Premium}),
                       "PreSaleLbl");
    for (SlotLabel *row : {ExchangeLbl, PreSaleLbl}) {
        row->setFont(fixedPitchFont(font()));
        // Both rows stay hidden until DealKindClick shows the row of the checked kind.
        row->setVisible(false);
    }
    for (NumberEdit *input : {Value1, Value2, PaidIn, Premium}) {
        input->setUnit(QStringLiteral("만원"));
        connect(input, &NumberEdit::valueChanged, this, &TFeeCalcScr::amountFromParts);
    }

    auto *kindRow = new QHBoxLayout;
    for (QRadioButton *kind : {BuySell, Exchange, PreSale, Hire, Rent})
        kindRow->addWidget(kind);
    kindRow->addStretch();
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(kindRow);
    layout->addWidget(Lbl);
    layout->addWidget(ExchangeLbl);
    layout->addWidget(PreSaleLbl);
    return group;
}

QWidget *TFeeCalcScr::buildAmountGroup()
{
    auto *group = new QGroupBox(QStringLiteral("거래(매매)금액"));
    Amount = named(new NumberEdit(MaxAmountManwon), "Amount");
    Amount->setUnit(QStringLiteral("만원"));
    Amount->setFont(fixedPitchFont(font()));
    // The width fits a value grouped like 999,999,999 followed by two blanks in the fixed-pitch
    // font, plus 8 pixels.
    Amount->setFixedWidth(QFontMetrics(Amount->font()).horizontalAdvance(QStringLiteral("999,999,999  ")) + 8);
    Won = named(new QLabel(QStringLiteral("만원")), "Won");
    // Both handlers run on each change: AmountChange updates the words and the buttons, and the
    // lambda below records typed amounts.
    connect(Amount, &NumberEdit::valueChanged, this, &TFeeCalcScr::AmountChange);
    // The amount given for a sale or a lease comes back when the kind comes back to one.
    connect(Amount, &NumberEdit::valueChanged, this, [this](qint64 amount) {
        // m_puttingAmount is true only while amountFromParts writes, so computed rent, exchange or
        // pre-sale amounts never overwrite the typed one. For example, type 50,000 for a sale,
        // switch to monthly rent and back, and 50,000 returns.
        if (!m_puttingAmount && !hasParts(deal()))
            m_typedAmount = amount;
    });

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
    // The fee edit stays writable so the broker can type over the computed fee; the ceiling edit
    // is read-only.
    Edit2 = named(new NumberEdit(999'999'999'999), "Edit2");
    Edit3 = named(new NumberEdit(999'999'999'999), "Edit3");
    Edit2->setUnit(QStringLiteral("원"));
    Edit3->setReadOnly(true);
    // ClickFocus keeps the read-only rate and ceiling edits out of the Tab chain while still
    // allowing them to be selected.
    for (QLineEdit *result : {static_cast<QLineEdit *>(Edit1), static_cast<QLineEdit *>(Edit3)})
        result->setFocusPolicy(Qt::ClickFocus);

    // Each edit stands under its title and reaches to the next one.
    const QFontMetrics metrics(fixed);
    const QString titles = header->text();
    QList<int> starts;
    // Each run of non-blanks in the header is one title. starts receives each title's pixel offset
    // from the header's left edge, measured in the fixed-pitch font.
    static const QRegularExpression title(QStringLiteral("\\S+"));
    for (auto it = title.globalMatch(titles); it.hasNext();)
        starts << metrics.horizontalAdvance(titles.left(it.next().capturedStart()));
    const int gap = 6;
    QLineEdit *const edits[] = {Edit1, Edit2, Edit3};
    auto *row = new QHBoxLayout;
    row->setSpacing(gap);
    for (int i = 0; i < 3; ++i) {
        // Each edit spans from its title's start to the next title's start; the last edit has no
        // next title and reuses the width before it. With starts 0, 108 and 228, the widths are
        // 108, 120 and 120.
        const int width = i + 1 < starts.size() ? starts[i + 1] - starts[i] : starts[i] - starts[i - 1];
        // The gap is taken off here and the layout spacing adds it back, so each edit begins under
        // its title. The example above gives widths of 102, 114 and 114.
        edits[i]->setFixedWidth(width - gap);
        row->addWidget(edits[i]);
    }
    row->addStretch();

    // CapLbl stays hidden until updateCeilingNote finds a fee that the ceiling cut or that exceeds
    // the ceiling.
    CapLbl = named(new QLabel(QStringLiteral("한도액 적용")), "CapLbl");
    CapLbl->setStyleSheet(QStringLiteral("color: #c00000;"));
    CapLbl->setVisible(false);
    row->addWidget(CapLbl);

    // A general taxpayer adds VAT: fee, VAT and the total each on a line of their own.
    Edit4 = named(new NumberEdit(999'999'999'999), "Edit4");
    Edit5 = named(new NumberEdit(999'999'999'999), "Edit5");
    VatRow = named(new QWidget, "VatRow");
    auto *vat = new QHBoxLayout(VatRow);
    vat->setContentsMargins(0, 0, 0, 0);
    vat->setSpacing(gap);
    // The VAT and total edits are read-only, kept out of the Tab chain and given the fee edit's
    // fixed width.
    for (auto [title, edit] : {std::pair{QStringLiteral("부가세(원)"), Edit4}, std::pair{QStringLiteral("합계(원)"), Edit5}}) {
        auto *label = new QLabel(title);
        label->setFont(fixed);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setFixedWidth(Edit2->width());
        vat->addWidget(label);
        vat->addWidget(edit);
    }
    vat->addStretch();
    // Every fee change, computed or typed, goes through FeeChange.
    connect(Edit2, &NumberEdit::valueChanged, this, &TFeeCalcScr::FeeChange);

    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(header);
    layout->addLayout(row);
    layout->addWidget(VatRow);
    return box;
}

QWidget *TFeeCalcScr::buildButtonRow()
{
    CalcBtn = named(new QPushButton(QStringLiteral("계 산")), "CalcBtn");
    ReceiptBtn = named(new QPushButton(QStringLiteral("영수증")), "ReceiptBtn");
    ExitBtn = named(new QPushButton(QStringLiteral("닫기")), "ExitBtn");
    // CalcBtn waits for AmountChange to see a positive amount, and ReceiptBtn waits for a
    // calculation made while an opener is registered.
    CalcBtn->setEnabled(false);
    ReceiptBtn->setEnabled(false);
    connect(CalcBtn, &QPushButton::clicked, this, &TFeeCalcScr::CalcBtnClick);
    connect(ReceiptBtn, &QPushButton::clicked, this, &TFeeCalcScr::ReceiptBtnClick);
    // Closing rejects the dialog, which ends exec in OpenFeeCalculator.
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
    Note = named(new QLabel, "Note");
    Note->setFont(fixedPitchFont(font()));
    Note->setFrameShape(QFrame::Panel);
    Note->setFrameShadow(QFrame::Sunken);
    Note->setMargin(4);
    return Note;
}

void TFeeCalcScr::arrangeTabOrder()
{
    // Tab runs from top to bottom. Qt skips hidden and disabled widgets in the chain, and the fee
    // edit comes right after the calculate button, so a fee can be typed over one Tab later.
    const QList<QWidget *> order = {TariffChoice, TaxType, PostedRate, Div1, Div2, Div3, Tariff1, Tariff2,
                                    BuySell, Exchange, PreSale, Hire, Rent, Deposit, MonthlyRent, Term,
                                    Value1, Value2, PaidIn, Premium, Amount, CalcBtn, Edit2, ReceiptBtn, ExitBtn};
    // Links each widget to the next, pair by pair, along the whole list.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TFeeCalcScr::applyTariff(bool toPostedRate)
{
    QRadioButton *const divs[] = {Div1, Div2, Div3};
    for (int i = 0; i < 3; ++i) {
        // A tariff with fewer than three classes hides the remaining buttons; for example, two
        // classes hide Div3.
        const bool offered = i < m_tariff->classes.size();
        divs[i]->setVisible(offered);
        if (offered)
            divs[i]->setText(m_tariff->classes[i]);
    }
    // A checked class whose button is now hidden falls back to the first class.
    if (divs[propertyClass()]->isHidden())
        Div1->setChecked(true);
    const QPair<QRadioButton *, TariffDeal> kinds[] = {{BuySell, TariffDeal::Sale}, {Exchange, TariffDeal::Exchange},
                                                       {PreSale, TariffDeal::PreSaleRight}, {Hire, TariffDeal::Lease},
                                                       {Rent, TariffDeal::MonthlyRent}};
    for (const auto &[button, kind] : kinds)
        button->setVisible(m_tariff->deals.contains(kind));
    // Likewise, a checked deal kind that the tariff does not offer falls back to a sale.
    if (!m_tariff->deals.contains(deal()))
        BuySell->setChecked(true);
    // Where the law leaves the rate to the broker, the lists end at the office's posted rate.
    if (m_tariff->capsFee) {
        // Rates are compared by BasisPointsOf's integer value, not as text.
        const int posted = BasisPointsOf(PostedRate->currentText());
        QStringList rates;
        for (const QString &rate : SaleRateItems())
            if (BasisPointsOf(rate) <= posted)
                rates << rate;
        // Both lists get the same sale rates, cut off at the posted rate; the lease list's own
        // items are not used for such a tariff.
        replaceItems(Tariff1, rates);
        replaceItems(Tariff2, rates);
        // The broker's rate starts at the rate the office posts.
        if (toPostedRate)
            for (QComboBox *list : {Tariff1, Tariff2})
                list->setCurrentIndex(list->count() - 1);
    } else {
        // Tariffs that do not cap the fee show the full lists, and `toPostedRate` has no effect
        // for them.
        replaceItems(Tariff1, SaleRateItems());
        replaceItems(Tariff2, LeaseRateItems());
    }
    Note->setText(m_tariff->note.join(QLatin1Char('\n')));
    // Only a general taxpayer sees the VAT and total row.
    VatRow->setVisible(generalTaxpayer());
    // The class and kind handlers run again so the enabled states and the visible rate list fit
    // the new tariff; the ceiling word is refreshed after them.
    PropertyClassClick();
    DealKindClick();
    updateCeilingNote();
    adjustSize();
}

void TFeeCalcScr::TariffChoiceChange()
{
    m_tariff = &TariffById(TariffChoice->currentData().toString());
    // The choice is remembered under TariffKey, and the next calculator opens on this tariff.
    rememberText(TariffKey, m_tariff->id);
    // A result of the other table must not stand as if it were this one's.
    clearResult();
    applyTariff(true);
    // The parts amount is recomputed because the new tariff may reckon it differently.
    amountFromParts();
}

void TFeeCalcScr::clearResult()
{
    for (QLineEdit *shown : {static_cast<QLineEdit *>(Edit1), static_cast<QLineEdit *>(Edit2),
                             static_cast<QLineEdit *>(Edit3)})
        shown->clear();
    // m_capped is cleared first so that FeeChange(0), which zeroes the VAT and the total, also
    // drops the word about the cut.
    m_capped = false;
    FeeChange(0);
}

void TFeeCalcScr::TaxTypeChange()
{
    rememberOfficeChoices();
    // Passing false leaves the broker's rate where the person put it, since the tax type does not
    // change the lists. The VAT row still shows or hides, and FeeChange recomputes the VAT for the
    // fee on screen.
    applyTariff(false);
    FeeChange(Edit2->value());
}

void TFeeCalcScr::PostedRateChange()
{
    rememberOfficeChoices();
    // A new posted rate can shorten or lengthen the lists, so the broker's rate moves back to the
    // posted rate.
    applyTariff(true);
    FeeChange(Edit2->value());
}

void TFeeCalcScr::rememberOfficeChoices()
{
    // The && stops at the first failure, so a failed tax type write skips the posted rate write;
    // either failure shows one error.
    const bool stored = SetOfficeInfoText(QString::fromLatin1(TaxTypeField), TaxType->currentText())
                        && SetOfficeInfoText(QString::fromLatin1(PostedRateField), PostedRate->currentText());
    if (!stored)
        ui().error(QStringLiteral("과세유형과 게시요율을 사무소 자료에 저장하지 못했습니다.\n"
                                  "이번 계산에만 쓰이고 다음에 열 때에는 전에 저장된 것으로 돌아갑니다."));
}

bool TFeeCalcScr::generalTaxpayer() const { return TaxType->currentText() == GeneralTaxpayer; }

int TFeeCalcScr::propertyClass() const
{
    if (Div3->isChecked())
        return 2;
    return Div2->isChecked() ? 1 : 0;
}

TariffDeal TFeeCalcScr::deal() const
{
    if (Exchange->isChecked())
        return TariffDeal::Exchange;
    if (PreSale->isChecked())
        return TariffDeal::PreSaleRight;
    if (Hire->isChecked())
        return TariffDeal::Lease;
    // A sale is the result whenever none of the other four kinds is checked.
    return Rent->isChecked() ? TariffDeal::MonthlyRent : TariffDeal::Sale;
}

DealKind TFeeCalcScr::dealKind() const
{
    // Exchange and pre-sale right count as sales here, so they use the sale rate list and ask the
    // table as a sale.
    switch (deal()) {
    case TariffDeal::Lease:
        return DealKind::Lease;
    case TariffDeal::MonthlyRent:
        return DealKind::MonthlyRent;
    default:
        return DealKind::Sale;
    }
}

TariffQuestion TFeeCalcScr::partsQuestion() const
{
    TariffQuestion q;
    q.deal = deal();
    if (q.deal == TariffDeal::Exchange) {
        // The inputs hold 만원 and are multiplied by 10,000 to give won; for example, 35,000 만원
        // becomes 350,000,000 won.
        q.amountWon = Value1->value() * 10'000;
        q.secondWon = Value2->value() * 10'000;
    } else if (q.deal == TariffDeal::PreSaleRight) {
        q.amountWon = PaidIn->value() * 10'000;
        q.secondWon = Premium->value() * 10'000;
    }
    // The deposit, rent and term are filled in for every kind, not only for monthly rent.
    q.depositWon = Deposit->value() * 10'000;
    q.monthlyRentWon = MonthlyRent->value() * 10'000;
    q.months = int(Term->value());
    return q;
}

TariffQuestion TFeeCalcScr::question() const
{
    // The amount input holds the transaction amount, made up from the parts or typed.
    TariffQuestion q;
    q.propertyClass = propertyClass();
    // Every kind asks as either a sale or a lease; monthly rent asks as a lease, with its amount
    // already reckoned from the deposit and the rent.
    q.deal = dealKind() == DealKind::Sale ? TariffDeal::Sale : TariffDeal::Lease;
    q.amountWon = Amount->value() * 10'000;
    // The rate is read from the list that the deal kind makes visible.
    q.brokerBasisPoints = BasisPointsOf((dealKind() == DealKind::Sale ? Tariff1 : Tariff2)->currentText());
    q.generalTaxpayer = generalTaxpayer();
    return q;
}

void TFeeCalcScr::CalcBtnClick()
{
    // Nothing is calculated for a zero or negative amount.
    if (Amount->value() <= 0)
        return;
    const TariffAnswer result = ApplyTariff(*m_tariff, question());
    // The fee is set last because its change signal runs FeeChange, which reads the ceiling and
    // m_capped; both must already hold this result.
    if (result.calculated) {
        m_capped = result.capped;
        Edit1->setText(result.rateText);
        Edit3->setValue(result.ceiling);
        Edit2->setValue(result.fee);
    } else if (!result.message.isEmpty()) {
        // The result of an earlier amount must not stand beside this one as if it were its own.
        clearResult();
        ui().message(result.message);
    }
    // FeeChange runs again so the VAT and the ceiling word follow the fee on screen in every
    // branch.
    FeeChange(Edit2->value());
    // The receipt button turns on only while an opener is registered.
    ReceiptBtn->setEnabled(bool(receiptOpener()));
}

// The VAT and the total follow the fee, also one the broker typed over, and so does the word
// about the ceiling.
void TFeeCalcScr::FeeChange(qint64 fee)
{
    // VAT is a tenth of the fee, rounded to the nearest won with halves going up: a fee of
    // 1,234,565 gives (1,234,565 + 5) / 10 = 123,457.
    const qint64 vat = generalTaxpayer() ? (fee + 5) / 10 : 0;
    Edit4->setValue(vat);
    Edit5->setValue(fee + vat);
    updateCeilingNote();
}

void TFeeCalcScr::updateCeilingNote()
{
    const qint64 fee = Edit2->value();
    const qint64 ceiling = Edit3->value();
    // When the ceiling is not positive, neither word appears.
    if (ceiling > 0 && fee > ceiling) {
        CapLbl->setText(QStringLiteral("법정 한도 초과"));
        CapLbl->setVisible(true);
    } else if (m_capped && ceiling > 0 && fee == ceiling) {
        CapLbl->setText(QStringLiteral("한도액 적용"));
        CapLbl->setVisible(true);
    } else {
        CapLbl->setVisible(false);
    }
}

void TFeeCalcScr::ReceiptBtnClick()
{
    if (!receiptOpener())
        return;
    // A fee above the legal ceiling goes on a receipt only when the person says so, once for
    // that fee.
    const qint64 fee = Edit2->value();
    const qint64 ceiling = Edit3->value();
    // m_feeAgreedAboveCeiling starts at -1, which no fee above a positive ceiling can equal, so
    // the first such fee always asks. Agreeing records that fee, and any other fee asks again.
    if (ceiling > 0 && fee > ceiling && fee != m_feeAgreedAboveCeiling) {
        const QString question = QStringLiteral("수수료 %1원은 법정 한도액 %2원을 넘습니다.\n"
                                                "그래도 이 수수료로 영수증을 작성하시겠습니까?")
                                     .arg(GroupedDigits(fee), GroupedDigits(ceiling));
        if (ui().askYesNo(question, QStringLiteral("법정 한도 초과"), Ui::DefaultNo) != Ui::Yes) {
            // Answering no puts the focus back on the fee, with its text selected, so a lower fee
            // can be typed at once.
            Edit2->setFocus(Qt::OtherFocusReason);
            Edit2->selectAll();
            return;
        }
        m_feeAgreedAboveCeiling = fee;
    }
    // The amount is converted from 만원 to won; the VAT is taken from the VAT edit, which FeeChange
    // sets to 0 for a simplified taxpayer.
    receiptOpener()(this, FeeHandOver{Amount->value() * 10'000, fee, Edit4->value()});
}

void TFeeCalcScr::AmountChange(qint64 amount)
{
    // The words follow every change, also one made by the monthly-rent inputs.
    Won->setText(amount > 0 ? QStringLiteral("만원  (") + ManwonToHangul(double(amount)) + QStringLiteral("원)")
                            : QStringLiteral("만원"));
    CalcBtn->setEnabled(amount > 0);
    // A new positive amount does not turn the receipt button back on; only CalcBtnClick does that.
    if (amount <= 0)
        ReceiptBtn->setEnabled(false);
}

bool TFeeCalcScr::hasParts(TariffDeal deal)
{
    return deal == TariffDeal::MonthlyRent || deal == TariffDeal::Exchange || deal == TariffDeal::PreSaleRight;
}

void TFeeCalcScr::amountFromParts()
{
    // TransactionAmount gives won, and integer division truncates the result to 만원; for example,
    // 123,456,789 won shows as 12,345 만원.
    const qint64 amount = hasParts(deal()) ? TransactionAmount(*m_tariff, partsQuestion()) / 10'000 : m_typedAmount;
    // An unchanged amount is not written again, so it raises no change.
    if (Amount->value() == amount)
        return;
    // The flag stays set during the write so the amount lambda does not take the computed value as
    // a typed one.
    m_puttingAmount = true;
    Amount->setValue(amount);
    m_puttingAmount = false;
}

void TFeeCalcScr::DealKindClick()
{
    const bool rent = Rent->isChecked();
    Lbl->setEnabled(rent);
    for (NumberEdit *input : {Deposit, MonthlyRent})
        input->setEnabled(rent);
    // The term counts only where the table takes the rent of every month of it.
    Term->setEnabled(rent && m_tariff->monthlyRent == MonthlyRentRule::DepositPlusTerm);
    ExchangeLbl->setVisible(Exchange->isChecked());
    PreSaleLbl->setVisible(PreSale->isChecked());
    // The rate lists are swapped only where the broker sets the rate; in other classes
    // PropertyClassClick keeps them disabled.
    if (IsBrokerRateClass(*m_tariff, propertyClass()))
        showRateListOfDealKind();
    // Focus moves to the first input that the chosen kind needs.
    if (rent)
        Deposit->setFocus();
    else if (Exchange->isChecked())
        Value1->setFocus();
    else if (PreSale->isChecked())
        PaidIn->setFocus();
    else
        Amount->setFocus();
}

void TFeeCalcScr::PropertyClassClick()
{
    // For a class whose rate the broker does not set, the label and both lists are disabled and
    // the visible list is left as it is.
    if (!IsBrokerRateClass(*m_tariff, propertyClass())) {
        for (QWidget *rate : std::initializer_list<QWidget *>{TariffLbl, Tariff1, Tariff2})
            rate->setEnabled(false);
        return;
    }
    TariffLbl->setEnabled(true);
    showRateListOfDealKind();
}

void TFeeCalcScr::showRateListOfDealKind()
{
    const bool sale = dealKind() == DealKind::Sale;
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
    // Enter on the last input of a row (the term, the second value, the premium, or the rent when
    // the term is off) jumps to the amount.
    if (focus == Term || focus == Value2 || focus == Premium
        || (focus == MonthlyRent && !Term->isEnabled()))
        Amount->setFocus(Qt::TabFocusReason);
    else if (focus == Deposit || focus == MonthlyRent || focus == Amount || focus == Value1 || focus == PaidIn)
        focusNextChild();
    else if (auto *button = qobject_cast<QPushButton *>(focus); button && button->isEnabled())
        button->click();
}
