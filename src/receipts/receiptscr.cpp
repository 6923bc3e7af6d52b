/*
 * Shows a receipt editor's window for one ReceiptKind and leaves all state to its
 * ReceiptController member. Typing and clicks are forwarded to the controller, and every changed
 * signal runs refresh, which copies the texts, the amount, the status text and the enabled states
 * back into the widgets. While refresh writes, m_refreshing makes the widget handlers drop their
 * signals, so the controller never sees its own values come back as typing. OpenReceiptEditor
 * looks up the kind, makes sure the background picture exists, pre-fills the editor from a freshly
 * read row and runs it modally.
 */
#include "receipts/receiptscr.h"

#include "common/colornames.h"
#include "common/datecheck.h"
#include "common/koreanfonts.h"
#include "common/ui.h"
#include "print/printdata.h"
#include "receipts/receiptpicture.h"
#include "receipts/receiptwindow.h"
#include "receipts/wonedit.h"
#include "widgets/cp949validator.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every position is an optional digit and a blank shows as a space, so the display always keeps
// the slashes at fixed places.
const QString DateMask = QStringLiteral("0000/00/00; ");

// Every caption label goes into the list, so applyOfficeLook can style them all together.
QLabel *caption(const QString &text, QList<QLabel *> &captions)
{
    auto *label = new QLabel(text);
    captions << label;
    return label;
}

} // namespace

TReceiptScr::TReceiptScr(const ReceiptKind &kind, const ReceiptSettings &settings, QWidget *parent)
    : QDialog(parent), m_controller(kind, settings), m_route(new EntryRoute(this))
{
    setObjectName(kind.form);
    setWindowTitle(kind.caption);
    setFixedSize(800, 574);
    PlaceAtMainWindow(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(buildPayments());
    Msg = new QLabel;
    Msg->setObjectName(QStringLiteral("Msg"));
    Msg->setFrameShape(QFrame::Panel);
    Msg->setFrameShadow(QFrame::Sunken);
    Msg->setAlignment(Qt::AlignCenter);
    Msg->setMinimumHeight(26);
    // Only the kinds that ask for it show the status text in italics.
    if (kind.messageItalic) {
        QFont f = Msg->font();
        f.setItalic(true);
        Msg->setFont(f);
    }
    layout->addWidget(Msg);
    // Stretch 1 gives the receipt panel all the height left over by the other rows.
    layout->addWidget(buildReceipt(), 1);
    layout->addWidget(buildButtons());
    QList<QWidget *> route;
    // The Enter order: Won is not in m_edits, so it is taken separately, and "save" and "Hwon" are
    // left out of the route.
    for (const char *name : {"no", "PurchName", "Won", "Address", "Content", "content2", "SaleAddr", "SaleName", "IssueDate"})
        route << (qstrcmp(name, "Won") == 0 ? static_cast<QWidget *>(Won) : edit(QLatin1String(name)));
    // Enter in the issue date goes on to "출 력" when the date is a real one.
    m_route->setRoute(route, EntryRoute::IssueDateEnter(edit(QStringLiteral("IssueDate")), PrintBtn));

    // Runs after every widget is built, because it styles m_edits, Won and m_captions.
    applyOfficeLook();
    // Connected before create() so that any change or focus request create() raises already
    // reaches the window.
    connect(&m_controller, &ReceiptController::changed, this, &TReceiptScr::refresh);
    connect(&m_controller, &ReceiptController::focusRequested, this, &TReceiptScr::focusControl);
    m_controller.create();
    // create() loads the switch; the box is set afterwards, and since it is wired to clicked, this
    // setChecked does not write it back.
    IsReceiptBackground->setChecked(m_controller.background());
    // Shows the controller's starting state whether or not create() signalled a change.
    refresh();
}

QLineEdit *TReceiptScr::makeEdit(const QString &name, int maxBytes)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    // A positive maxBytes goes to LimitCp949Length; 0 leaves the edit without that limit.
    if (maxBytes > 0)
        LimitCp949Length(edit, maxBytes);
    m_edits.insert(name, edit);
    // textEdited fires only for the person's edits, not for setText. The date forwards displayText
    // so that blank places stay in their positions.
    connect(edit, &QLineEdit::textEdited, this, [this, name, edit] {
        if (!m_refreshing)
            m_controller.setText(name, name == QLatin1String("IssueDate") ? edit->displayText() : edit->text());
    });
    return edit;
}

QWidget *TReceiptScr::buildPayments()
{
    auto *group = new QGroupBox(QStringLiteral("발행할 영수증 종류를 선택하세요"));
    auto *layout = new QHBoxLayout(group);
    const auto &payments = m_controller.kind().payments;
    for (int i = 0; i < payments.size(); ++i) {
        auto *button = new QPushButton(payments[i].caption);
        button->setObjectName(payments[i].handler);
        button->setMinimumHeight(30);
        // Without this, Enter in an edit of the dialog could press a payment button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { m_controller.choosePayment(i); });
        paymentButtons << button;
        layout->addWidget(button);
    }
    return group;
}

QWidget *TReceiptScr::buildReceipt()
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("ReceiptPanel"));
    frame->setFrameShape(QFrame::Box);
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(18, 8, 18, 10);
    v->setSpacing(7);

    auto *title = caption(QStringLiteral("영  수  증"), m_captions);
    title->setObjectName(QStringLiteral("Title"));
    QFont tf = title->font();
    tf.setPointSize(20);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    // The copy note takes no byte limit and only click focus, so Tab and the Enter route pass it
    // by.
    QLineEdit *save = makeEdit(QStringLiteral("save"), 0);
    save->setFocusPolicy(Qt::ClickFocus);
    save->setFixedWidth(130);
    auto *titleRow = new QHBoxLayout;
    titleRow->addSpacing(130);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(save);
    v->addLayout(titleRow);

    QLineEdit *no = makeEdit(QStringLiteral("no"), 8);
    no->setFixedWidth(90);
    QLineEdit *payer = makeEdit(QStringLiteral("PurchName"), 18);
    payer->setFixedWidth(150);
    Won = new WonEdit;
    Won->setObjectName(QStringLiteral("Won"));
    Won->setFixedWidth(170);
    // Clearing the amount is a separate signal, so the controller can tell an empty amount apart
    // from 0 won.
    connect(Won, &WonEdit::amountEdited, this, [this](qint64 value) {
        if (!m_refreshing)
            m_controller.setAmount(value);
    });
    connect(Won, &WonEdit::amountCleared, this, [this] {
        if (!m_refreshing)
            m_controller.setAmountEmpty();
    });
    v->addLayout(ReceiptRow({caption(QStringLiteral("NO."), m_captions), no, nullptr, payer,
                      caption(QStringLiteral("귀하"), m_captions), nullptr, caption(QStringLiteral("("), m_captions), Won,
                      caption(QStringLiteral("원)"), m_captions)}));

    // Read-only: the words come from the controller whenever the amount changes.
    QLineEdit *words = makeEdit(QStringLiteral("Hwon"), 0);
    words->setReadOnly(true);
    words->setFocusPolicy(Qt::ClickFocus);
    auto *gum = caption(QStringLiteral("\u4E00\u91D1"), m_captions);
    gum->setObjectName(QStringLiteral("HanjaGum"));
    v->addLayout(ReceiptRow({gum, words, caption(QStringLiteral("원정"), m_captions)}));

    v->addLayout(ReceiptRow({caption(QStringLiteral("부동산의표시:"), m_captions), makeEdit(QStringLiteral("Address"), 70)}));
    QLineEdit *content = makeEdit(QStringLiteral("Content"), 54);
    v->addLayout(ReceiptRow({caption(QStringLiteral("상기금액을 위 표시 부동산에 대한"), m_captions), content}));
    v->addLayout(ReceiptRow({makeEdit(QStringLiteral("content2"), 77),
                      caption(m_controller.kind().secondLineTail, m_captions)}));
    v->addLayout(ReceiptRow({caption(QStringLiteral("정히 영수하고 이에 본 영수증을 발행합니다."), m_captions), nullptr}));

    // No byte limit; the input mask already fixes the length.
    QLineEdit *date = makeEdit(QStringLiteral("IssueDate"), 0);
    date->setInputMask(DateMask);
    date->setFixedWidth(110);
    date->setFocusPolicy(Qt::ClickFocus);
    v->addLayout(ReceiptRow({caption(QStringLiteral("발행일"), m_captions), date, nullptr}));

    auto *issuer = caption(QStringLiteral("발행인"), m_captions);
    issuer->setFixedWidth(50);
    v->addLayout(ReceiptRow({issuer, caption(QStringLiteral("주 소:"), m_captions), makeEdit(QStringLiteral("SaleAddr"), 70)}));
    QLineEdit *name = makeEdit(QStringLiteral("SaleName"), 18);
    name->setFixedWidth(160);
    auto *seal = caption(QStringLiteral("印"), m_captions);
    seal->setObjectName(QStringLiteral("HanjaIn"));
    if (m_controller.kind().redSealOnScreen)
        seal->setStyleSheet(QStringLiteral("color: red"));
    auto *indent = new QWidget;
    indent->setFixedWidth(50);
    v->addLayout(ReceiptRow({indent, caption(QStringLiteral("성 명:"), m_captions), name, seal, nullptr}));

    return frame;
}

QWidget *TReceiptScr::buildButtons()
{
    auto *bar = new ReceiptButtonBar(true);
    IsReceiptBackground = bar->background;
    // clicked, unlike toggled, fires only for the person's click.
    connect(IsReceiptBackground, &QCheckBox::clicked, this, [this](bool on) { m_controller.setBackground(on); });
    PrintBtn = bar->add(QStringLiteral("PrintBtn"), QStringLiteral("출 력"), QStringLiteral("작성된 영수증을 출력한다."));
    EmptyReceipt = bar->add(QStringLiteral("EmptyReceipt"), QStringLiteral("양식출력"),
                            QStringLiteral("빈 영수증 양식을 출력한다."));
    ClearBtn = bar->add(QStringLiteral("ClearBtn"), QStringLiteral("항목내용을 전부 지움"),
                        QStringLiteral("항목내용들을 깨끗이 지운다."));
    ExitBtn = bar->add(QStringLiteral("ExitBtn"), QStringLiteral("닫 기"));
    connect(PrintBtn, &QPushButton::clicked, this, [this] { m_controller.print(); });
    connect(EmptyReceipt, &QPushButton::clicked, this, [this] { m_controller.printEmptyForm(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { m_controller.clear(); });
    // Closing goes through done(), where the controller is closed.
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::reject);
    return bar;
}

void TReceiptScr::applyOfficeLook()
{
    // Won is a WonEdit kept outside m_edits, so it is added by hand.
    QList<QLineEdit *> edits = m_edits.values();
    edits << Won;
    ApplyReceiptLook(this, m_captions, edits, m_controller.settings());
}

void TReceiptScr::prefill(int recno, const QVariantMap &row) { m_controller.prefill(recno, row); }

void TReceiptScr::refresh()
{
    m_refreshing = true;
    for (auto it = m_edits.constBegin(); it != m_edits.constEnd(); ++it) {
        QLineEdit *edit = it.value();
        const QString text = m_controller.text(it.key());
        // The date is compared through displayText, as makeEdit forwards it. Writing only
        // differing texts avoids setText moving the cursor of the edit being typed in.
        const QString shown = it.key() == QLatin1String("IssueDate") ? edit->displayText() : edit->text();
        if (shown != text)
            edit->setText(text);
        // The issue date has its own enabled flag; every other edit follows editsEnabled.
        edit->setEnabled(it.key() == QLatin1String("IssueDate") ? m_controller.dateEnabled()
                                                                 : m_controller.editsEnabled());
    }
    // The value is set only when it differs or the edit was empty, so an amount the person is
    // typing is not rewritten.
    if (m_controller.amountEmpty())
        Won->setEmpty();
    else if (Won->isEmpty() || Won->value() != m_controller.amount())
        Won->setValue(m_controller.amount());
    Won->setEnabled(m_controller.editsEnabled());
    Msg->setText(m_controller.message());
    PrintBtn->setEnabled(m_controller.printEnabled());
    m_refreshing = false;
}

void TReceiptScr::focusControl(const QString &name)
{
    // An unknown name gives nullptr and is ignored.
    QWidget *target = name == QLatin1String("Won") ? static_cast<QWidget *>(Won) : m_edits.value(name);
    // A disabled control cannot take the focus, so the request is dropped.
    if (target && target->isEnabled()) {
        target->setFocus(Qt::OtherFocusReason);
        // Selecting the text lets the next keystrokes replace it.
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
    }
}

void TReceiptScr::contextMenuEvent(QContextMenuEvent *event) { ShowEditorPopup(event); }

void TReceiptScr::done(int result)
{
    // m_closed makes close() run only once, however often done() is called.
    if (!m_closed) {
        m_closed = true;
        m_controller.close();
    }
    QDialog::done(result);
}

void OpenReceiptEditor(const QString &form, const QString &table, int recno, QWidget *parent)
{
    const ReceiptKind *kind = FindReceiptKind(form);
    // An unknown form opens nothing and reports nothing.
    if (!kind)
        return;
    // The result is not checked here; a missing picture is reported when a background print is
    // tried.
    InstallReceiptPicture();
    // With no parent given, the active window is used so the dialog is placed over it.
    TReceiptScr editor(*kind, ReceiptSettings::current(), parent ? parent : QApplication::activeWindow());
    // The stored row, read afresh: the caller has settled its edits, and the table object it
    // shares may still be in edit state on it.
    editor.prefill(recno, ReadStoredRow(table.isEmpty() ? kind->table : table, recno).value_or(QVariantMap{}));
    // Modal: the editor lives on the stack and is destroyed when exec returns.
    editor.exec();
}
