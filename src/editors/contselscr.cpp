/*
 * Builds the modal chooser for a new contract's kind and hands its answer to the shared state. The
 * constructor lays out two editable combo boxes side by side (offer kind, contract kind), two
 * radio buttons for single or joint brokerage in a group box, and OK and Cancel. The getters read
 * the widgets as they stand. ChooseContractKind runs the dialog and copies those readings into
 * Shared() only when it was accepted.
 */
#include "editors/contselscr.h"

#include "common/sharedstate.h"
#include "data/schema.h"
#include "widgets/cp949validator.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TContSelScr::TContSelScr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TContSelScr"));
    setWindowTitle(QStringLiteral("계약서 종류선택"));
    // Each combo takes typed text, but NoInsert keeps typed text out of its list. Its line edit is
    // capped by LimitCp949Length to the width Schema gives that field of the contract table, so
    // the chosen text fits the stored column.
    const auto combo = [this](const QString &name, const QStringList &items, const QString &field) {
        auto *box = new QComboBox(this);
        box->setObjectName(name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(items);
        // Index 0 makes the first item of each list the default: 아파트 and 매매.
        box->setCurrentIndex(0);
        LimitCp949Length(box->lineEdit(), Schema::fieldWidth(QStringLiteral("contract"), field));
        return box;
    };
    OfferKindComboBox = combo(QStringLiteral("OfferKindComboBox"),
                              {QStringLiteral("아파트"), QStringLiteral("연립"), QStringLiteral("빌라"),
                               QStringLiteral("다세대"), QStringLiteral("다가구"), QStringLiteral("원룸"),
                               QStringLiteral("단독"), QStringLiteral("전원"), QStringLiteral("상가"),
                               QStringLiteral("주상복합"), QStringLiteral("빌딩"), QStringLiteral("사무실"),
                               QStringLiteral("오피스텔"), QStringLiteral("공장"), QStringLiteral("토지"),
                               QStringLiteral("입목"), QStringLiteral("광업재단"), QStringLiteral("공장재단"),
                               QStringLiteral("기타")},
                              QStringLiteral("Offerkind"));
    ContKindComboBox = combo(QStringLiteral("ContKindComboBox"),
                             {QStringLiteral("매매"), QStringLiteral("전세"), QStringLiteral("월세")},
                             QStringLiteral("Contkind"));
    // Single brokerage starts checked. Both buttons are later laid out in the group box, which
    // becomes their shared parent, so Qt's auto-exclusivity lets only one of them be checked.
    single = new QRadioButton(QStringLiteral("단독중개"), this);
    single->setObjectName(QStringLiteral("single"));
    single->setChecked(true);
    double_ = new QRadioButton(QStringLiteral("공동중개"), this);
    double_->setObjectName(QStringLiteral("double"));

    auto *kinds = new QHBoxLayout;
    // Puts a heading label above a combo box and adds the pair to the row of kinds as one column.
    const auto column = [&](const QString &heading, QComboBox *box) {
        auto *c = new QVBoxLayout;
        c->addWidget(new QLabel(heading, this));
        c->addWidget(box);
        kinds->addLayout(c);
    };
    column(QStringLiteral("매물종류"), OfferKindComboBox);
    column(QStringLiteral("계약종류"), ContKindComboBox);
    auto *brokerage = new QGroupBox(this);
    auto *radios = new QHBoxLayout(brokerage);
    radios->addWidget(single);
    radios->addWidget(double_);

    auto *ok = new QPushButton(QStringLiteral("확인"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // As the default button, OK is what Enter presses.
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("취소"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    layout->addWidget(brokerage);
    layout->addLayout(buttons);
}

QString TContSelScr::offerKind() const
{
    // currentText is whatever was typed, which need not be one of the listed items; the same holds
    // for contKind().
    return OfferKindComboBox->currentText();
}

QString TContSelScr::contKind() const
{
    return ContKindComboBox->currentText();
}

bool TContSelScr::singleBrokerage() const
{
    return single->isChecked();
}

bool ChooseContractKind(QWidget *parent)
{
    TContSelScr chooser(parent);
    // On Cancel or close, the shared choices keep their earlier values.
    if (chooser.exec() != QDialog::Accepted)
        return false;
    Shared().ChosenOfferKind = chooser.offerKind();
    Shared().ChosenContKind = chooser.contKind();
    // Joint brokerage is stored as "D".
    Shared().ChosenSingle = chooser.singleBrokerage() ? QStringLiteral("S") : QStringLiteral("D");
    return true;
}
