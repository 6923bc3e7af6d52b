/*
 * Runs the copies prompt. The constructor builds a spin box limited to 1 to 100, with large digits
 * and 확인 as the default button. copies() prefers the text as typed over the box's value. ask()
 * runs the dialog modally and returns the count only when 확인 accepts it.
 */
#include "print/sheetscr.h"

#include "print/printfonts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TSheetScr::TSheetScr(int copies, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("출력매수"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *group = new QGroupBox(QStringLiteral("출력매수를 입력하세요..."), this);
    Sheet = new QSpinBox(group);
    Sheet->setObjectName(QStringLiteral("Sheet"));
    Sheet->setRange(1, 100);
    // Three characters are enough for 100; the inner line edit is looked up by type, so its
    // absence is tolerated.
    if (auto *edit = Sheet->findChild<QLineEdit *>())
        edit->setMaxLength(3);
    QFont digits = PrintFont(QStringLiteral("굴림체"), 10, true);
    // The pixel size replaces the 10-point size from PrintFont, so the digits stand 40 pixels
    // tall.
    digits.setPixelSize(40);
    Sheet->setFont(digits);
    Sheet->setAlignment(Qt::AlignRight);
    // A stored count of 0 starts at 1, and 250 starts at 100.
    Sheet->setValue(std::clamp(copies, 1, 100));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(Sheet);

    auto *ok = new QPushButton(QStringLiteral("확인"), this);
    auto *cancel = new QPushButton(QStringLiteral("취소"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // The dialog keeps the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // With the starting count selected, the first keystroke replaces it.
    Sheet->selectAll();
    Sheet->setFocus();
}

int TSheetScr::copies() const
{
    // The typed text counts even when the spin box has not taken it in yet.
    bool ok = false;
    const int typed = Sheet->cleanText().toInt(&ok);
    // For example, a typed "150" gives 100. Text that does not parse falls back to the box's own
    // value.
    return ok ? std::clamp(typed, 1, 100) : Sheet->value();
}

std::optional<int> TSheetScr::ask(int copies, QWidget *parent)
{
    TSheetScr dialog(copies, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.copies();
}
