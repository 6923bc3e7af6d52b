/*
 * Shows the four A4 paper margins in millimetres as spin boxes, loaded from PaperMargins::load()
 * and read back by margins(). "확 인" refuses margins for which PaperMargins reports a problem, and
 * otherwise saves and closes; "기본값" shows and saves the defaults at once.
 */
#include "settings/setmarginscr.h"

#include "common/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TSetMarginScr::TSetMarginScr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSetMarginScr"));
    setWindowTitle(QStringLiteral("여백 설정"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *notes = new QVBoxLayout;
    for (const QString &note : {QStringLiteral("출력용지의"), QStringLiteral("상,하,좌,우"),
                                QStringLiteral("여백을 설정하십시요"), QString(), QStringLiteral("단위 : mm"),
                                QStringLiteral("용지 : A4")})
        notes->addWidget(new QLabel(note));
    notes->addStretch();

    auto *edits = new QGridLayout;
    // Each margin is a plain spin box from 0 to 999 with no arrows, captioned in column 0 of its
    // row.
    auto makeEdit = [&](const QString &caption, const char *name, int row) {
        auto *edit = new QSpinBox;
        edit->setObjectName(QString::fromLatin1(name));
        edit->setRange(0, 999);
        edit->setAlignment(Qt::AlignRight);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setMinimumWidth(60);
        edits->addWidget(new QLabel(caption), row, 0);
        edits->addWidget(edit, row, 1);
        return edit;
    };
    m_top = makeEdit(QStringLiteral("위쪽"), "top", 0);
    m_bottom = makeEdit(QStringLiteral("아래쪽"), "bottom", 1);
    m_left = makeEdit(QStringLiteral("왼쪽"), "left", 2);
    m_right = makeEdit(QStringLiteral("오른쪽"), "right", 3);
    // Row 4 takes the extra height, keeping the four edits together at the top.
    edits->setRowStretch(4, 1);

    auto *ok = new QPushButton(QStringLiteral("확 인"));
    ok->setObjectName(QStringLiteral("OkBtn"));
    auto *cancel = new QPushButton(QStringLiteral("취 소"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto *defaults = new QPushButton(QStringLiteral("기본값"));
    defaults->setObjectName(QStringLiteral("DefaultBtn"));
    // None is auto-default, so Return in a spin box presses no button.
    for (QPushButton *button : {ok, cancel, defaults})
        button->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TSetMarginScr::OkBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, &TSetMarginScr::DefaultBtnClick);

    auto *top = new QHBoxLayout;
    top->addLayout(notes);
    top->addSpacing(16);
    top->addLayout(edits);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    showMargins(PaperMargins::load());
}

PaperMargins TSetMarginScr::margins() const
{
    // Brace-built in the order top, bottom, left, right, the same fields showMargins() writes.
    return {m_top->value(), m_bottom->value(), m_left->value(), m_right->value()};
}

void TSetMarginScr::showMargins(const PaperMargins &margins)
{
    m_top->setValue(margins.top);
    m_bottom->setValue(margins.bottom);
    m_left->setValue(margins.left);
    m_right->setValue(margins.right);
}

void TSetMarginScr::OkBtnClick()
{
    // Margins that leave too little paper are refused here, with the limit named.
    const PaperMargins wanted = margins();
    // An empty text means the margins are acceptable.
    const QString problem = wanted.problem();
    if (!problem.isEmpty()) {
        ui().message(problem, QStringLiteral("여백 설정"));
        return;
    }
    // If saving fails, the dialog stays open.
    if (wanted.save())
        accept();
}

void TSetMarginScr::DefaultBtnClick()
{
    const PaperMargins defaults = PaperMargins::defaults();
    showMargins(defaults);
    // Stored straight away, so closing with "취 소" afterwards still leaves the defaults stored.
    defaults.save();
}
