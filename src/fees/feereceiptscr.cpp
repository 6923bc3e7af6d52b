/*
 * Builds the brokerage-fee receipt dialog around a FeeReceiptController and a ReceiptFormView,
 * which supplies the edits and captions by control name. The constructor lays out four sections,
 * sets the Enter route, connects the view's amountLeft signal to the controller and applies the
 * receipt look. It then lets the controller open and the view refresh to show those values. The
 * radio buttons and the print button forward to the controller. done runs the controller's close
 * once, whichever way the dialog ends. The two free functions run the dialog modally; the
 * calculator one pre-fills it before exec.
 */
#include "fees/feereceiptscr.h"

#include "fees/receiptformview.h"
#include "print/printdata.h"
#include "receipts/receiptwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


// m_controller is declared before m_view, so it is constructed first and the view can take a
// reference to it.
TFeeReceiptScr::TFeeReceiptScr(const ReceiptSettings &settings, const OfficeInfo &info, QWidget *parent)
    : QDialog(parent), m_controller(settings),
      m_view(new ReceiptFormView(m_controller, ReceiptFormView::AmountStyle::Grouped, this))
{
    setObjectName(QStringLiteral("TFeeReceiptScr"));
    setWindowTitle(QStringLiteral("중개수수료 영수증"));
    setFixedSize(800, 574);
    PlaceAtMainWindow(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(6);
    layout->addWidget(buildHeader());
    layout->addWidget(buildFeeLines());
    layout->addWidget(buildBroker());
    layout->addStretch(1);
    layout->addWidget(buildButtons());

    // The route runs through serial number, addressee and tax number, then the amount before the
    // date, then the fee lines row by row and column by column, and ends with the remark and the
    // broker's fields.
    QList<QWidget *> route;
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit9", "Edit8"})
        route << m_view->edit(QLatin1String(name));
    for (int r = 1; r <= FeeLine::Rows; ++r)
        for (int c = 1; c <= 6; ++c)
            route << m_view->edit(FeeLine::control(r, c));
    for (const char *name : {"Edit10", "Edit4", "Edit5", "Edit6", "Edit7"})
        route << m_view->edit(QLatin1String(name));
    m_view->setRoute(route);
    // The view reports the control and the text of an amount edit that was left; the controller
    // parses it and updates the line total.
    connect(m_view, &ReceiptFormView::amountLeft, &m_controller, &FeeReceiptController::leaveAmount);

    // The look is applied before open and refresh, so the values land in edits that are already
    // styled.
    ApplyReceiptLook(this, m_view->captions(), m_view->edits(), settings);
    m_controller.open(info);
    // Without this refresh the edits would not show the tax number, office and date that open just
    // set.
    m_view->refresh();
}

QWidget *TFeeReceiptScr::buildHeader()
{
    auto *box = new QWidget;
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);

    auto *copies = new QGroupBox(QStringLiteral("수수료영수증"));
    auto *g = new QHBoxLayout(copies);
    // Button ids 1 to 3 equal the copy kinds, so idClicked can feed setCopyKind directly.
    auto *group = new QButtonGroup(this);
    const QString kinds[] = {QStringLiteral("사무소보관용"), QStringLiteral("매도(임대)자용"), QStringLiteral("매수(임차)자용")};
    QRadioButton **buttons[] = {&CheckBox1, &CheckBox2, &CheckBox3};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(kinds[i]);
        b->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        group->addButton(b, i + 1);
        g->addWidget(b);
        *buttons[i] = b;
    }
    // Checking the first button matches the controller's default kind of 1; setChecked does not
    // emit idClicked, so the controller is not called here.
    CheckBox1->setChecked(true);
    connect(group, &QButtonGroup::idClicked, &m_controller, &FeeReceiptController::setCopyKind);

    auto *title = m_view->caption(QStringLiteral("중개수수료 영수증"));
    QFont tf = title->font();
    tf.setPointSize(17);
    tf.setBold(true);
    title->setFont(tf);
    v->addLayout(ReceiptRow({title, nullptr, copies}));

    QLineEdit *serial = m_view->edit(QStringLiteral("Edit1"));
    serial->setFixedWidth(90);
    QLineEdit *addressee = m_view->edit(QStringLiteral("Edit2"));
    addressee->setFixedWidth(170);
    QLineEdit *taxNo = m_view->edit(QStringLiteral("Edit3"));
    taxNo->setFixedWidth(220);
    v->addLayout(ReceiptRow({m_view->caption(QStringLiteral("일련번호")), serial, nullptr, addressee,
                      m_view->caption(QStringLiteral("귀하")), nullptr, m_view->caption(QStringLiteral("납 세 번 호")), taxNo}));
    QLineEdit *amount = m_view->edit(QStringLiteral("Edit9"));
    amount->setFixedWidth(170);
    v->addLayout(ReceiptRow({m_view->caption(QStringLiteral("금  액(원)")), amount, nullptr,
                      m_view->caption(QStringLiteral("작성년월일")), m_view->edit(QStringLiteral("Edit8"))}));
    return box;
}

QWidget *TFeeReceiptScr::buildFeeLines()
{
    auto *group = new QGroupBox(QStringLiteral("수수료 또는 실비"));
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    // These are the same captions the controller uses when it names a fee line in its message.
    const QString titles[] = {QStringLiteral("년 월 일"),         QStringLiteral("중개(확인)대상물"),
                              QStringLiteral("거 래 액(원)"),     QStringLiteral("매도(임대)자부담"),
                              QStringLiteral("매수(임차)자부담"), QStringLiteral("합계(원)")};
    for (int c = 0; c < 6; ++c) {
        QLabel *title = m_view->caption(titles[c]);
        title->setAlignment(Qt::AlignCenter);
        grid->addWidget(title, 0, c);
    }
    // Fee line r sits on grid row r, below the caption row 0, and control column c sits in grid
    // column c-1.
    for (int r = 1; r <= FeeLine::Rows; ++r)
        for (int c = 1; c <= 6; ++c)
            grid->addWidget(m_view->edit(FeeLine::control(r, c)), r, c - 1);
    // The subject column gets twice the stretch of each amount column; the date column gets none.
    grid->setColumnStretch(1, 2);
    for (int c : {2, 3, 4, 5})
        grid->setColumnStretch(c, 1);

    QLineEdit *remark = m_view->edit(QStringLiteral("Edit10"));
    grid->addWidget(m_view->caption(QStringLiteral("비                고")), FeeLine::Rows + 1, 0);
    // The remark spans the five columns after its caption.
    grid->addWidget(remark, FeeLine::Rows + 1, 1, 1, 5);
    return group;
}

QWidget *TFeeReceiptScr::buildBroker()
{
    auto *group = new QGroupBox(QStringLiteral("중개업자"));
    auto *grid = new QGridLayout(group);
    grid->setVerticalSpacing(3);
    grid->addWidget(m_view->caption(QStringLiteral("사무소 명칭")), 0, 0);
    grid->addWidget(m_view->edit(QStringLiteral("Edit4")), 0, 1, 1, 2);
    grid->addWidget(m_view->caption(QStringLiteral("대표자성명")), 0, 3);
    QLineEdit *name = m_view->edit(QStringLiteral("Edit5"));
    name->setFixedWidth(150);
    grid->addLayout(ReceiptRow({name, m_view->caption(QStringLiteral("印"), QStringLiteral("HanjaIn")), nullptr}), 0, 4);
    grid->addWidget(m_view->caption(QStringLiteral("사무소소재지")), 1, 0);
    grid->addWidget(m_view->edit(QStringLiteral("Edit6")), 1, 1, 1, 4);
    grid->addWidget(m_view->caption(QStringLiteral("등 록 번 호")), 2, 0);
    grid->addWidget(m_view->edit(QStringLiteral("Edit7")), 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return group;
}

QWidget *TFeeReceiptScr::buildButtons()
{
    auto *bar = new ReceiptButtonBar(false);
    PrintBtn = bar->add(QStringLiteral("PrintBtn"), QStringLiteral("출 력"), QStringLiteral("작성된 영수증을 출력한다."));
    ExitBtn = bar->add(QStringLiteral("ExitBtn"), QStringLiteral("닫 기"));
    // The print result is ignored, so the dialog stays open after printing or cancelling.
    connect(PrintBtn, &QPushButton::clicked, this, [this] { m_controller.print(); });
    // Closing through reject still passes through done, so the tax number is saved.
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::reject);
    return bar;
}

void TFeeReceiptScr::contextMenuEvent(QContextMenuEvent *event) { ShowEditorPopup(event); }

// done can be reached more than once; m_closed makes the controller's close run only the first
// time.
void TFeeReceiptScr::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        m_controller.close();
    }
    QDialog::done(result);
}

void OpenFeeReceipt(QWidget *parent)
{
    // The dialog lives on the stack for the length of exec, and falls back to the active window as
    // its parent.
    TFeeReceiptScr receipt(ReceiptSettings::current(), ReadOfficeInfo(), parent ? parent : QApplication::activeWindow());
    receipt.exec();
}

void OpenFeeReceiptFromCalculator(QWidget *parent, const FeeHandOver &handOver)
{
    TFeeReceiptScr receipt(ReceiptSettings::current(), ReadOfficeInfo(), parent ? parent : QApplication::activeWindow());
    // The pre-fill comes after the constructor's open, because it copies the date of writing that
    // open set into the fee lines.
    receipt.controller().prefillFromCalculator(handOver);
    receipt.exec();
}
