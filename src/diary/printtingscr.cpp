/*
 * Offers two choices for printing: the day shown, or a range typed into two date edits.
 * chooseCurrentDay and chooseRange switch the edits and OK on and off. Each edit is checked by
 * holdsDay when its text reaches ten characters or when Enter is pressed in it. A valid day in the
 * "from" edit moves focus on to the "to" edit. A valid day in the "to" edit sets m_rangeEntered,
 * turns OK on and focuses it. After accept, range() reads the typed range when m_rangeEntered is
 * set, and otherwise gives the shown day as both ends.
 */
#include "diary/printtingscr.h"

#include "diary/diarydates.h"
#include "diary/diarymessages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Both the edits' maximum length and the length at which fromChanged and toChanged run their
// check.
constexpr int DateLength = 10; // "1999/08/15"
}

TPrinttingScr::TPrinttingScr(QString shownDay, QWidget *parent)
    : QDialog(parent), m_shownDay(std::move(shownDay))
{
    setWindowTitle(QStringLiteral("출력범위선택"));

    auto *group = new QGroupBox(QStringLiteral("출력범위선택"));
    m_currentDay = new QRadioButton(QStringLiteral("현재 선택된 날짜"));
    m_dateRange = new QRadioButton(QStringLiteral("날짜 범위 지정"));
    m_from = new QLineEdit;
    m_to = new QLineEdit;
    m_fromLabel = new QLabel(QStringLiteral("에서"));
    m_toLabel = new QLabel(QStringLiteral("까지"));
    for (QLineEdit *edit : {m_from, m_to}) {
        edit->setMaxLength(DateLength);
        edit->setToolTip(QStringLiteral("날짜입력형식 : 1999/08/15"));
        edit->setPlaceholderText(QStringLiteral("1999/08/15"));
        // The width is measured from an eleven-character sample of the dialog's font plus a fixed
        // margin, so a whole date fits in the edit.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/000")) + 12);
        // The dialog filters both edits' keys, so eventFilter sees Enter before the edit or the
        // dialog's buttons do.
        edit->installEventFilter(this);
    }

    auto *rangeRow = new QHBoxLayout;
    rangeRow->addSpacing(20);
    rangeRow->addWidget(m_from);
    rangeRow->addWidget(m_fromLabel);
    rangeRow->addSpacing(8);
    rangeRow->addWidget(m_to);
    rangeRow->addWidget(m_toLabel);
    rangeRow->addStretch();

    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_currentDay);
    groupLayout->addWidget(m_dateRange);
    groupLayout->addLayout(rangeRow);

    m_ok = new QPushButton(QStringLiteral("확인"));
    m_cancel = new QPushButton(QStringLiteral("취소"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // Tab order: the first edit, the second, then the buttons.
    setTabOrder(m_currentDay, m_dateRange);
    setTabOrder(m_dateRange, m_from);
    setTabOrder(m_from, m_to);
    setTabOrder(m_to, m_ok);
    setTabOrder(m_ok, m_cancel);

    connect(m_currentDay, &QRadioButton::clicked, this, &TPrinttingScr::chooseCurrentDay);
    connect(m_dateRange, &QRadioButton::clicked, this, &TPrinttingScr::chooseRange);
    connect(m_from, &QLineEdit::textChanged, this, &TPrinttingScr::fromChanged);
    connect(m_to, &QLineEdit::textChanged, this, &TPrinttingScr::toChanged);
    connect(m_ok, &QPushButton::clicked, this, &TPrinttingScr::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // setChecked does not emit clicked, so the starting state is applied by calling
    // chooseCurrentDay directly.
    m_currentDay->setChecked(true);
    chooseCurrentDay();
}

void TPrinttingScr::chooseCurrentDay()
{
    // The day shown needs no input, so the edits and their labels are turned off and OK can be
    // pressed at once.
    for (QWidget *w : {static_cast<QWidget *>(m_from), static_cast<QWidget *>(m_to),
                       static_cast<QWidget *>(m_fromLabel), static_cast<QWidget *>(m_toLabel)})
        w->setEnabled(false);
    m_ok->setEnabled(true);
    m_ok->setFocus();
}

void TPrinttingScr::chooseRange()
{
    // OK stays off until toChanged accepts a whole day in the "to" edit.
    m_ok->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(m_from), static_cast<QWidget *>(m_to),
                       static_cast<QWidget *>(m_fromLabel), static_cast<QWidget *>(m_toLabel)})
        w->setEnabled(true);
    m_from->setFocus();
}

bool TPrinttingScr::holdsDay(QLineEdit *edit)
{
    // A partial date such as "1999/8/15" (nine characters) gets only the message; focus stays
    // where it is.
    if (edit->text().size() < DateLength) {
        ShowDiaryMessage(this, QString::fromUtf8(BadDateMessage));
        return false;
    }
    // Ten characters that are no day would match no stored day and print nothing unexplained.
    if (!TypedDiaryDate(edit->text()).isValid()) {
        ShowDiaryMessage(this, QString::fromUtf8(BadDateMessage) + QLatin1Char('\n') + QString::fromUtf8(DateFormsHint));
        // Focus returns to the bad edit with its text selected, so the next keystrokes replace it.
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

void TPrinttingScr::fromChanged(const QString &text)
{
    // This runs on every keystroke, but only a text of exactly ten characters is checked, so a
    // date being typed raises no message halfway.
    if (text.size() == DateLength && holdsDay(m_from))
        m_to->setFocus();
}

void TPrinttingScr::toChanged(const QString &text)
{
    // Only this path sets m_rangeEntered; the "from" edit is not checked again here, so confirm
    // checks both.
    if (text.size() == DateLength && holdsDay(m_to)) {
        m_ok->setEnabled(true);
        m_ok->setFocus();
        m_rangeEntered = true;
    }
}

void TPrinttingScr::enterIn(QLineEdit *edit)
{
    // Enter with a valid day moves on, from the "from" edit to the "to" edit and from "to" to OK;
    // a short or invalid text shows the message instead.
    if (holdsDay(edit))
        (edit == m_from ? static_cast<QWidget *>(m_to) : static_cast<QWidget *>(m_ok))->setFocus();
}

bool TPrinttingScr::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in an edit checks the date's length; it never presses a button of the dialog.
    if (event->type() == QEvent::KeyPress && (watched == m_from || watched == m_to)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterIn(static_cast<QLineEdit *>(watched));
            // The key is consumed here, so Enter never reaches the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPrinttingScr::confirm()
{
    // A range edited after it was entered is checked again before it is used.
    if (m_rangeEntered && (!holdsDay(m_from) || !holdsDay(m_to)))
        return;
    // Accepting closes the dialog with its accepted result; the caller then reads range().
    accept();
}

PrintRange TPrinttingScr::range() const
{
    // Both typed days go through TypedDiaryDate and DiaryDateText, so "1999-08-15" is handed on as
    // "1999/08/15".
    if (m_rangeEntered)
        return {DiaryDateText(TypedDiaryDate(m_from->text())), DiaryDateText(TypedDiaryDate(m_to->text()))};
    // Without a typed range, the one day given to the constructor is both ends.
    return {m_shownDay, m_shownDay};
}
