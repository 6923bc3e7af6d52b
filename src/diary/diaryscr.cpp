/*
 * Builds the diary window and serves as the DiaryPort of its DiaryBook, which holds the shown day
 * and its four texts. A change of the calendar's selection runs dayChanged, which asks the book to
 * select the new day and, once it has, fills the date labels and the four editors from the book.
 * Typing in an editor hands that page's whole text to the book, and loading a day blocks the
 * editors' signals so it is not written back. The year and month buttons and the navigation keys
 * all go through moveTo, which only moves the calendar. Printing comes back from the book through
 * askPrintRange and printDays, which write PDF files or open a print preview painted by
 * PaintDiary.
 */
#include "diary/diaryscr.h"

#include "diary/diarydates.h"
#include "diary/diarymessages.h"
#include "diary/diaryprint.h"
#include "diary/printtingscr.h"
#include "diary/spinbutton.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// One tab of the day's texts: its short tab label and the spaced heading shown above its editor.
struct Page
{
    const char *tab;
    const char *heading;
};
// The index into this array is also the memo index the book is given in setMemo, so reordering
// these entries changes which stored text each tab edits.
const std::array<Page, 4> Pages = {{
    {"업무내용", "오 늘 의 업 무 내 용"},
    {"지시사항", "지 시 실 천 사 항"},
    {"비고", "비             고"},
    {"내일할일", "내  일  해  야  할  일"},
}};

// The object name is what label(name) later finds with findChild. The font starts from the label's
// default and only its size and weight change. The label has no parent until a layout places it.
QLabel *makeLabel(const char *name, int pointSize, bool bold = false)
{
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}
}

// m_book gets the store and this window, as its DiaryPort, in the initializer list, before any
// widget below exists.
TDiaryScr::TDiaryScr(DiaryStore &store, QWidget *parent) : QWidget(parent), m_book(store, *this)
{
    setWindowTitle(QStringLiteral("하루일을 신나게, 즐겁게... 그리고 내일을 위하여....."));
    resize(664, 535);
    // The diary opens in the middle of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // For example, on a 1920 by 1040 available area the 664 by 535 window gets its top-left
        // near (629, 253).
        QRect place(QPoint(0, 0), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }

    m_cal = new QCalendarWidget;
    m_cal->setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    m_cal->setFirstDayOfWeek(Qt::Sunday);
    m_cal->setGridVisible(true);
    m_cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_cal->setSelectedDate(QDate::currentDate());
    m_cal->setFixedSize(300, 210);
    // The diary's own keys (Page Up is the next month) replace the calendar's.
    m_cal->installEventFilter(this);
    // Key presses go to the calendar's inner grid view when it has focus, so the filter is put on
    // that view as well. If no such view is found, only the calendar itself is filtered.
    if (auto *view = m_cal->findChild<QTableView *>())
        view->installEventFilter(this);

    m_yearSpin = new SpinButton(QStringLiteral("년도"));
    m_monthSpin = new SpinButton(QStringLiteral("월"));
    auto *spins = new QVBoxLayout;
    spins->addWidget(new QLabel(QStringLiteral("년")));
    spins->addWidget(m_yearSpin);
    spins->addSpacing(12);
    spins->addWidget(new QLabel(QStringLiteral("월")));
    spins->addWidget(m_monthSpin);
    spins->addStretch();

    m_yyyy = makeLabel("yyyy", 16, true);
    m_mm = makeLabel("mm", 16, true);
    m_mmmm = makeLabel("mmmm", 14);
    m_day = makeLabel("day", 48, true);
    m_week = makeLabel("week", 16, true);
    m_depart = makeLabel("Depart", 13, true);
    m_depart->setWordWrap(true);
    auto *heading = makeLabel("heading", 14, true);
    heading->setText(QStringLiteral("오늘의업무"));
    m_day->setAlignment(Qt::AlignCenter);

    auto *dateBox = new QGridLayout;
    dateBox->addWidget(m_yyyy, 0, 0);
    dateBox->addWidget(m_mm, 0, 1);
    dateBox->addWidget(m_mmmm, 0, 2);
    dateBox->addWidget(m_day, 1, 0, 1, 2);
    dateBox->addWidget(m_week, 1, 2);
    dateBox->addWidget(heading, 2, 0, 1, 3);
    dateBox->addWidget(m_depart, 3, 0, 1, 3);
    dateBox->setRowStretch(4, 1);
    auto *dateFrame = new QWidget;
    dateFrame->setObjectName(QStringLiteral("dateFrame"));
    dateFrame->setLayout(dateBox);

    auto *top = new QHBoxLayout;
    top->addWidget(m_cal);
    top->addLayout(spins);
    top->addSpacing(12);
    top->addWidget(dateFrame, 1);

    m_pages = new QTabWidget;
    m_pages->setTabPosition(QTabWidget::South);
    for (int i = 0; i < int(Pages.size()); ++i) {
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        auto *title = makeLabel("pageHeading", 12, true);
        title->setText(QString::fromUtf8(Pages[i].heading));
        title->setAlignment(Qt::AlignCenter);
        m_memos[i] = new QPlainTextEdit;
        pageLayout->addWidget(title);
        pageLayout->addWidget(m_memos[i]);
        m_pages->addTab(page, QString::fromUtf8(Pages[i].tab));
        // i is captured by value, so each editor keeps its own page index. Every change copies
        // that editor's full text into the book.
        connect(m_memos[i], &QPlainTextEdit::textChanged, this,
                [this, i] { m_book.setMemo(i, m_memos[i]->toPlainText()); });
    }

    auto *saveButton = new QPushButton(QStringLiteral("저장"));
    auto *printButton = new QPushButton(QStringLiteral("출력"));
    auto *closeButton = new QPushButton(QStringLiteral("종료"));
    saveButton->setObjectName(QStringLiteral("SaveBtn"));
    printButton->setObjectName(QStringLiteral("PrintBtn"));
    closeButton->setObjectName(QStringLiteral("CloseBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    // Every date change, whether from a click, a button or a key, ends up in dayChanged. activated
    // moves focus to the first page.
    connect(m_cal, &QCalendarWidget::selectionChanged, this, &TDiaryScr::dayChanged);
    connect(m_cal, &QCalendarWidget::activated, this, &TDiaryScr::focusFirstMemo);
    connect(m_yearSpin, &SpinButton::up, this, [this] { moveTo(NextYear(m_cal->selectedDate())); });
    connect(m_yearSpin, &SpinButton::down, this, [this] { moveTo(PreviousYear(m_cal->selectedDate())); });
    connect(m_monthSpin, &SpinButton::up, this, [this] { moveTo(NextMonth(m_cal->selectedDate())); });
    connect(m_monthSpin, &SpinButton::down, this, [this] { moveTo(PreviousMonth(m_cal->selectedDate())); });
    // Saving and printing are left to the book. Printing calls back into askPrintRange and
    // printDays.
    connect(saveButton, &QPushButton::clicked, this, [this] { m_book.save(); });
    connect(printButton, &QPushButton::clicked, this, [this] { m_book.print(); });
    // Closing discards what was typed since the last save, as "종료" always did.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // WindowShortcut lets Escape close the window whichever child widget has the focus.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The office name is read once here. It stays empty when the store has no info table.
    m_depart->setText(store.brokerFirm());
    // Fills the labels and pages for the calendar's date, today, before the window is shown.
    dayChanged();
    focusFirstMemo();
}

QLabel *TDiaryScr::label(const char *name) const
{
    return findChild<QLabel *>(QString::fromLatin1(name));
}

// Nothing is read or saved here. The calendar's selectionChanged leads to dayChanged, which does
// the work.
void TDiaryScr::moveTo(const QDate &day)
{
    m_cal->setSelectedDate(day); // selectionChanged selects the day
}

void TDiaryScr::dayChanged()
{
    const QDate day = m_cal->selectedDate();
    // selectDay is only asked for when the date really differs from the book's shown day, so the
    // reset below, which lands back on the shown day, needs no second attempt.
    if (day != m_book.shownDate() && !m_book.selectDay(day)) {
        // The texts of the day shown could not be saved: stay on it so nothing is lost.
        const QSignalBlocker block(m_cal);
        m_cal->setSelectedDate(m_book.shownDate());
        return;
    }
    refreshLabels();
    showTexts();
}

void TDiaryScr::refreshLabels()
{
    const QDate day = m_book.shownDate();
    m_yyyy->setText(QString::number(day.year()));
    m_mm->setText(QString::number(day.month()));
    // MonthName writes its result into monthName, which starts as the label's current text.
    QString monthName = m_mmmm->text();
    MonthName(day.month(), monthName);
    m_mmmm->setText(monthName);
    m_day->setText(QString::number(day.day()));
    m_week->setText(WeekdayText(day));
}

void TDiaryScr::showTexts()
{
    for (int i = 0; i < int(m_memos.size()); ++i) {
        // Without the blocker, setPlainText would emit textChanged and send the loaded text back
        // to the book through setMemo.
        const QSignalBlocker block(m_memos[i]);
        m_memos[i]->setPlainText(m_book.memo(i));
    }
}

void TDiaryScr::focusFirstMemo()
{
    m_pages->setCurrentIndex(0);
    m_memos[0]->setFocus();
}

// Only key presses are taken. A handled key returns true so the calendar's own navigation never
// sees it. Page Up goes to the next month and Page Down to the previous one. Left and Right move
// one day, so 31 January goes Right to 1 February. Up and Down move seven days. Return and Enter
// go to the first page.
bool TDiaryScr::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const QDate day = m_cal->selectedDate();
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_PageUp: moveTo(NextMonth(day)); return true;
    case Qt::Key_PageDown: moveTo(PreviousMonth(day)); return true;
    case Qt::Key_Left: moveTo(day.addDays(-1)); return true;
    case Qt::Key_Right: moveTo(day.addDays(1)); return true;
    case Qt::Key_Up: moveTo(day.addDays(-7)); return true;
    case Qt::Key_Down: moveTo(day.addDays(7)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: focusFirstMemo(); return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

void TDiaryScr::message(const QString &text) { ShowDiaryMessage(this, text); }

void TDiaryScr::error(const QString &text) { ShowDiaryError(this, text); }

// In a scripted run the dialog is built but never shown, and its default range is returned.
// Cancelling the dialog gives nullopt.
std::optional<PrintRange> TDiaryScr::askPrintRange(const QString &shownDay)
{
    TPrinttingScr dialog(shownDay, this);
    if (DiaryScriptedRun())
        return dialog.range(); // the dialog's default: the day shown
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.range();
}

void TDiaryScr::printDays(const QList<DiaryEntry> &rows)
{
    // With a PDF folder set, the preview is skipped. Only a failure to write is reported, through
    // error. Success says nothing.
    if (!m_pdfFolder.isEmpty()) {
        QString failed;
        if (WriteDiaryPdf(m_pdfFolder, rows, &failed).isEmpty())
            error(failed);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Full page together with SetUpDiaryPage leaves all margins to the layout, which measures from
    // the paper's corner.
    printer.setFullPage(true);
    SetUpDiaryPage(&printer);
    printer.setDocName(QStringLiteral("업무일지"));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("업무일지"));
    preview.resize(800, 900);
    // The preview may ask for painting more than once, for example after a page setting changes.
    // rows is captured by reference, which holds because exec blocks until the preview closes.
    // PaintDiary's result is not checked.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&rows](QPrinter *target) { PaintDiary(rows, target); });
    preview.exec();
}
