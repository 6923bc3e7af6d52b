#include "receipts/receiptscr.h"

#include "app/topmenu.h"
#include "common/colornames.h"
#include "common/cp949text.h"
#include "common/datecheck.h"
#include "common/koreanfonts.h"
#include "common/ui.h"
#include "print/printdata.h"
#include "receipts/receiptpicture.h"
#include "receipts/wonedit.h"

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

const QString DateMask = QStringLiteral("0000/00/00; ");

QLabel *caption(const QString &text, QList<QLabel *> &captions)
{
    auto *label = new QLabel(text);
    captions << label;
    return label;
}

QHBoxLayout *row(std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(6);
    for (QWidget *w : widgets) {
        if (w)
            layout->addWidget(w);
        else
            layout->addStretch(1);
    }
    return layout;
}

TTopMenu *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<TTopMenu *>(w))
            return menu;
    }
    return nullptr;
}

} // namespace

TReceiptScr::TReceiptScr(const ReceiptKind &kind, const ReceiptSettings &settings, QWidget *parent)
    : QDialog(parent), m_controller(kind, settings)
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
    if (kind.messageItalic) {
        QFont f = Msg->font();
        f.setItalic(true);
        Msg->setFont(f);
    }
    layout->addWidget(Msg);
    layout->addWidget(buildReceipt(), 1);
    layout->addWidget(buildButtons());

    applyOfficeLook();
    connect(&m_controller, &ReceiptController::changed, this, &TReceiptScr::refresh);
    connect(&m_controller, &ReceiptController::focusRequested, this, &TReceiptScr::focusControl);
    m_controller.create();
    IsReceiptBackground->setChecked(m_controller.background());
    refresh();
}

QLineEdit *TReceiptScr::makeEdit(const QString &name, int maxBytes)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    if (maxBytes > 0)
        LimitCp949Length(edit, maxBytes);
    m_edits.insert(name, edit);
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
    connect(Won, &WonEdit::amountEdited, this, [this](qint64 value) {
        if (!m_refreshing)
            m_controller.setAmount(value);
    });
    connect(Won, &WonEdit::amountCleared, this, [this] {
        if (!m_refreshing)
            m_controller.setAmountEmpty();
    });
    v->addLayout(row({caption(QStringLiteral("NO."), m_captions), no, nullptr, payer,
                      caption(QStringLiteral("귀하"), m_captions), nullptr, caption(QStringLiteral("("), m_captions), Won,
                      caption(QStringLiteral("원)"), m_captions)}));

    QLineEdit *words = makeEdit(QStringLiteral("Hwon"), 0);
    words->setReadOnly(true);
    words->setFocusPolicy(Qt::ClickFocus);
    auto *gum = caption(QStringLiteral("\u4E00\u91D1"), m_captions);
    gum->setObjectName(QStringLiteral("HanjaGum"));
    v->addLayout(row({gum, words, caption(QStringLiteral("원정"), m_captions)}));

    v->addLayout(row({caption(QStringLiteral("부동산의표시:"), m_captions), makeEdit(QStringLiteral("Address"), 70)}));
    QLineEdit *content = makeEdit(QStringLiteral("Content"), 54);
    v->addLayout(row({caption(QStringLiteral("상기금액을 위 표시 부동산에 대한"), m_captions), content}));
    v->addLayout(row({makeEdit(QStringLiteral("content2"), 77),
                      caption(m_controller.kind().secondLineTail, m_captions)}));
    v->addLayout(row({caption(QStringLiteral("정히 영수하고 이에 본 영수증을 발행합니다."), m_captions), nullptr}));

    QLineEdit *date = makeEdit(QStringLiteral("IssueDate"), 0);
    date->setInputMask(DateMask);
    date->setFixedWidth(110);
    date->setFocusPolicy(Qt::ClickFocus);
    v->addLayout(row({caption(QStringLiteral("발행일"), m_captions), date, nullptr}));

    auto *issuer = caption(QStringLiteral("발행인"), m_captions);
    issuer->setFixedWidth(50);
    v->addLayout(row({issuer, caption(QStringLiteral("주 소:"), m_captions), makeEdit(QStringLiteral("SaleAddr"), 70)}));
    QLineEdit *name = makeEdit(QStringLiteral("SaleName"), 18);
    name->setFixedWidth(160);
    auto *seal = caption(QStringLiteral("印"), m_captions);
    seal->setObjectName(QStringLiteral("HanjaIn"));
    if (m_controller.kind().redSealOnScreen)
        seal->setStyleSheet(QStringLiteral("color: red"));
    auto *indent = new QWidget;
    indent->setFixedWidth(50);
    v->addLayout(row({indent, caption(QStringLiteral("성 명:"), m_captions), name, seal, nullptr}));

    m_route = {no, payer, Won, m_edits.value(QStringLiteral("Address")), content,
               m_edits.value(QStringLiteral("content2")), m_edits.value(QStringLiteral("SaleAddr")), name, date};
    for (QWidget *w : std::as_const(m_route))
        w->installEventFilter(this);
    setTabOrder(no, payer);
    setTabOrder(payer, Won);
    setTabOrder(Won, m_edits.value(QStringLiteral("Address")));
    setTabOrder(m_edits.value(QStringLiteral("Address")), content);
    setTabOrder(content, m_edits.value(QStringLiteral("content2")));
    setTabOrder(m_edits.value(QStringLiteral("content2")), m_edits.value(QStringLiteral("SaleAddr")));
    setTabOrder(m_edits.value(QStringLiteral("SaleAddr")), name);
    return frame;
}

QWidget *TReceiptScr::buildButtons()
{
    auto *bar = new QWidget;
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(QStringLiteral("영수증 배경"));
    auto *g = new QHBoxLayout(group);
    IsReceiptBackground = new QCheckBox(QStringLiteral("영수증 배경 무늬를 출력한다."));
    IsReceiptBackground->setObjectName(QStringLiteral("IsReceiptBackground"));
    IsReceiptBackground->setChecked(true);
    connect(IsReceiptBackground, &QCheckBox::clicked, this, [this](bool on) { m_controller.setBackground(on); });
    g->addWidget(IsReceiptBackground);
    h->addWidget(group);
    h->addStretch(1);

    auto button = [&](const QString &name, const QString &text, const QString &hint) {
        auto *b = new QPushButton(text);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        b->setMinimumHeight(34);
        h->addWidget(b);
        return b;
    };
    PrintBtn = button(QStringLiteral("PrintBtn"), QStringLiteral("출 력"), QStringLiteral("작성된 영수증을 출력한다."));
    EmptyReceipt = button(QStringLiteral("EmptyReceipt"), QStringLiteral("양식출력"),
                          QStringLiteral("빈 영수증 양식을 출력한다."));
    ClearBtn = button(QStringLiteral("ClearBtn"), QStringLiteral("항목내용을 전부 지움"),
                      QStringLiteral("항목내용들을 깨끗이 지운다."));
    ExitBtn = button(QStringLiteral("ExitBtn"), QStringLiteral("닫 기"), QString());
    connect(PrintBtn, &QPushButton::clicked, this, [this] { m_controller.print(); });
    connect(EmptyReceipt, &QPushButton::clicked, this, [this] { m_controller.printEmptyForm(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { m_controller.clear(); });
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::reject);
    return bar;
}

void TReceiptScr::applyOfficeLook()
{
    QList<QLineEdit *> edits = m_edits.values();
    edits << Won;
    ApplyReceiptLook(this, m_captions, edits, m_controller.settings());
}

void ApplyReceiptLook(QWidget *form, const QList<QLabel *> &captions, const QList<QLineEdit *> &edits,
                      const ReceiptSettings &s)
{
    // The wording takes bkcolor and bkfont, the edits fcolor and ffont, as on the contract screens.
    const auto colour = [](const QString &name) { return ColorFromName(name).value_or(QColor(Qt::black)); };
    QPalette palette = form->palette();
    palette.setColor(QPalette::WindowText, colour(s.bkcolor));
    form->setPalette(palette);
    if (!s.bkfont.trimmed().isEmpty()) {
        for (QLabel *label : captions) {
            QFont f = OfficeFont(s.bkfont, label->font().pointSizeF(), label->font().bold());
            label->setFont(f);
        }
    }
    for (QLineEdit *edit : edits) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Text, colour(s.fcolor));
        edit->setPalette(p);
        if (!s.ffont.trimmed().isEmpty())
            edit->setFont(OfficeFont(s.ffont, edit->font().pointSizeF()));
    }
    // "一金" and "印" keep the ideograph face whatever the office chose.
    for (QLabel *label : captions) {
        if (label->objectName().startsWith(QLatin1String("HanjaGum")) || label->objectName().startsWith(QLatin1String("HanjaIn")))
            label->setFont(OfficeFont(QStringLiteral("바탕체"), label->font().pointSizeF()));
    }
}

void TReceiptScr::prefill(int recno, const QVariantMap &row) { m_controller.prefill(recno, row); }

void TReceiptScr::refresh()
{
    m_refreshing = true;
    for (auto it = m_edits.constBegin(); it != m_edits.constEnd(); ++it) {
        QLineEdit *edit = it.value();
        const QString text = m_controller.text(it.key());
        const QString shown = it.key() == QLatin1String("IssueDate") ? edit->displayText() : edit->text();
        if (shown != text)
            edit->setText(text);
        edit->setEnabled(it.key() == QLatin1String("IssueDate") ? m_controller.dateEnabled()
                                                                 : m_controller.editsEnabled());
    }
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
    QWidget *target = name == QLatin1String("Won") ? static_cast<QWidget *>(Won) : m_edits.value(name);
    if (target && target->isEnabled()) {
        target->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
    }
}

void TReceiptScr::moveFocus(QWidget *from, int step)
{
    const int at = int(m_route.indexOf(from));
    if (at < 0)
        return;
    for (int i = at + step; i >= 0 && i < m_route.size(); i += step) {
        if (m_route[i]->isEnabled()) {
            m_route[i]->setFocus(Qt::OtherFocusReason);
            if (auto *edit = qobject_cast<QLineEdit *>(m_route[i]))
                edit->selectAll();
            return;
        }
    }
}

void TReceiptScr::issueDateEnter()
{
    if (CheckDate(edit(QStringLiteral("IssueDate"))->displayText()))
        PrintBtn->setFocus(Qt::OtherFocusReason);
}

bool TReceiptScr::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (widget == edit(QStringLiteral("IssueDate")))
            issueDateEnter();
        else
            moveFocus(widget, 1);
        return true;
    case Qt::Key_Down: moveFocus(widget, 1); return true;
    case Qt::Key_Up: moveFocus(widget, -1); return true;
    default: return false;
    }
}

void TReceiptScr::contextMenuEvent(QContextMenuEvent *event) { ShowEditorPopup(event); }

void PlaceAtMainWindow(QWidget *form)
{
    if (TTopMenu *menu = mainWindow())
        form->move(menu->pos());
}

void ShowEditorPopup(QContextMenuEvent *event)
{
    if (TTopMenu *menu = mainWindow())
        if (QMenu *popup = menu->editorPopupMenu())
            popup->exec(event->globalPos());
}

void TReceiptScr::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        m_controller.close();
    }
    QDialog::done(result);
}

void OpenReceiptEditor(const QString &form, const QString &table, int recno, QWidget *parent)
{
    const ReceiptKind *kind = FindReceiptKind(form);
    if (!kind)
        return;
    InstallReceiptPicture();
    TReceiptScr editor(*kind, ReceiptSettings::current(), parent ? parent : QApplication::activeWindow());
    // The stored row, read afresh: the caller has settled its edits, and the table object it
    // shares may still be in edit state on it.
    editor.prefill(recno, ReadStoredRow(table.isEmpty() ? kind->table : table, recno).value_or(QVariantMap{}));
    editor.exec();
}
