/*
 * Builds the general receipt dialog: one tab per page of FreeReceiptController, each drawn by its
 * own ReceiptFormView, above a button bar with a background check box. The tab index is cast to
 * the Page enum, so switching tabs chooses which page prints. The order of construction matters.
 * The views come first because the page builders and the routes take their edits. The routes come
 * after the buttons because the real-estate route refers to the print button. The look, create,
 * the check box state and refresh come last. done closes the controller once, and OpenFreeReceipt
 * installs the receipt picture before opening the dialog modally.
 */
#include "fees/freereceiptscr.h"

#include "fees/receiptformview.h"
#include "receipts/receiptpicture.h"
#include "receipts/receiptwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A blank widget of fixed width indents a row so it lines up under a caption of that width.
QWidget *indent(int width)
{
    auto *w = new QWidget;
    w->setFixedWidth(width);
    return w;
}

} // namespace

// m_views is indexed by Page, so each page's view sits at its enum value.
TFreeReceiptScr::TFreeReceiptScr(const ReceiptSettings &settings, QWidget *parent)
    : QDialog(parent), m_controller(settings)
{
    setObjectName(QStringLiteral("TFreeReceiptScr"));
    setWindowTitle(QStringLiteral("영수증발행"));
    setFixedSize(800, 574);
    PlaceAtMainWindow(this);
    // Both views must exist before the page builders run, because those builders look up their
    // edits.
    for (auto page : {FreeReceiptController::RealEstate, FreeReceiptController::Plain})
        m_views[page] = new ReceiptFormView(m_controller.page(page), ReceiptFormView::AmountStyle::WonSign, this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    Pages = new QTabWidget;
    Pages->setObjectName(QStringLiteral("PageControl1"));
    Pages->addTab(buildRealEstatePage(), FreeReceiptController::PageCaption(FreeReceiptController::RealEstate));
    Pages->addTab(buildPlainPage(), FreeReceiptController::PageCaption(FreeReceiptController::Plain));
    // The tabs are added in enum order, RealEstate as 0 and Plain as 1, so the tab index can be
    // cast straight to Page.
    connect(Pages, &QTabWidget::currentChanged, this,
            [this](int index) { m_controller.setActivePage(FreeReceiptController::Page(index)); });
    layout->addWidget(Pages, 1);
    layout->addWidget(buildButtons());
    // Routes are set after buildButtons, because the real-estate route needs PrintBtn, which is
    // null until then.
    setRoutes();

    for (ReceiptFormView *view : m_views)
        ApplyReceiptLook(this, view->captions(), view->edits(), settings);
    m_controller.create();
    // The check box is set after create, so it shows the switch just loaded; setChecked does not
    // emit clicked, so this does not write the value back.
    IsReceiptBackground->setChecked(m_controller.background());
    for (ReceiptFormView *view : m_views)
        view->refresh();
}

// Both pages share the title, the number, payer and amount row, and the words row; only their
// control names differ.
void TFreeReceiptScr::addTitleAndWords(ReceiptFormView &view, QVBoxLayout *v, const QString &note,
                                       const QString &payer, const QString &amount, const QString &words,
                                       const QString &number)
{
    auto *title = view.caption(QStringLiteral("영  수  증"));
    QFont tf = title->font();
    tf.setPointSize(20);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    QLineEdit *save = view.edit(note);
    save->setFixedWidth(130);
    auto *titleRow = new QHBoxLayout;
    // This spacing matches the 130-wide copy-note edit on the right, so the title stays centred.
    titleRow->addSpacing(130);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(save);
    v->addLayout(titleRow);

    view.edit(number)->setFixedWidth(90);
    view.edit(payer)->setFixedWidth(150);
    view.edit(amount)->setFixedWidth(170);
    v->addLayout(ReceiptRow({view.caption(QStringLiteral("NO.")), view.edit(number), nullptr, view.edit(payer),
                      view.caption(QStringLiteral("귀하")), nullptr, view.caption(QStringLiteral("(")), view.edit(amount),
                      view.caption(QStringLiteral("원)"))}));

    // The words follow the amount, whatever the words setting.
    QLineEdit *wordsEdit = view.edit(words);
    // The words edit cannot be typed into, and ClickFocus keeps it out of tab focus while it can
    // still be clicked.
    wordsEdit->setReadOnly(true);
    wordsEdit->setFocusPolicy(Qt::ClickFocus);
    v->addLayout(ReceiptRow({view.caption(QStringLiteral("\u4E00\u91D1"), QStringLiteral("HanjaGum")), wordsEdit,
                      view.caption(QStringLiteral("원정"))}));
}

QWidget *TFreeReceiptScr::buildRealEstatePage()
{
    ReceiptFormView &view = *m_views[FreeReceiptController::RealEstate];
    auto *page = new QFrame;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(18, 8, 18, 10);
    v->setSpacing(7);
    // The arguments are, in order, the note, payer, amount, words and number controls.
    addTitleAndWords(view, v, QStringLiteral("save"), QStringLiteral("PurchName"), QStringLiteral("Won"),
                     QStringLiteral("Hwon"), QStringLiteral("no"));
    v->addLayout(ReceiptRow({view.caption(QStringLiteral("부동산의표시:")), view.edit(QStringLiteral("Address"))}));
    v->addLayout(ReceiptRow({view.caption(QStringLiteral("상기금액을 위 표시 부동산에 대한")), view.edit(QStringLiteral("Content"))}));
    v->addLayout(ReceiptRow({view.edit(QStringLiteral("content2")), view.caption(QStringLiteral("(으)로"))}));
    v->addLayout(ReceiptRow({view.caption(QStringLiteral("정히 영수하고 이에 본 영수증을 발행합니다.")), nullptr}));
    v->addLayout(ReceiptRow({view.caption(QStringLiteral("발행일")), view.edit(QStringLiteral("IssueDate")), nullptr}));
    QLabel *issuer = view.caption(QStringLiteral("발행인"));
    // This width equals the indent(50) of the next row, so the name row lines up under the address
    // row.
    issuer->setFixedWidth(50);
    v->addLayout(ReceiptRow({issuer, view.caption(QStringLiteral("주 소:")), view.edit(QStringLiteral("SaleAddr"))}));
    view.edit(QStringLiteral("SaleName"))->setFixedWidth(160);
    v->addLayout(ReceiptRow({indent(50), view.caption(QStringLiteral("성 명:")), view.edit(QStringLiteral("SaleName")),
                      view.caption(QStringLiteral("印"), QStringLiteral("HanjaIn")), nullptr}));
    v->addStretch(1);

    return page;
}

QWidget *TFreeReceiptScr::buildPlainPage()
{
    ReceiptFormView &view = *m_views[FreeReceiptController::Plain];
    auto *page = new QFrame;
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(18, 8, 18, 10);
    v->setSpacing(7);
    addTitleAndWords(view, v, QStringLiteral("E9"), QStringLiteral("E2"), QStringLiteral("E3"), QStringLiteral("E4"),
                     QStringLiteral("E1"));
    v->addLayout(ReceiptRow({view.caption(QStringLiteral("내 역")), view.edit(QStringLiteral("E5"))}));
    v->addLayout(ReceiptRow({indent(30), view.edit(QStringLiteral("E6"))}));
    v->addLayout(ReceiptRow({view.caption(QStringLiteral("상기 금액을 정히 영수하였읍니다.")), nullptr}));
    view.edit(QStringLiteral("E7"))->setFixedWidth(160);
    v->addLayout(ReceiptRow({nullptr, view.caption(QStringLiteral("발행인")), view.edit(QStringLiteral("E7")),
                      view.caption(QStringLiteral("印"), QStringLiteral("HanjaIn"))}));
    v->addLayout(ReceiptRow({nullptr, view.caption(QStringLiteral("발행일")), view.edit(QStringLiteral("E8"))}));
    v->addStretch(1);

    return page;
}

void TFreeReceiptScr::setRoutes()
{
    // The words follow the amount and are no entry of their own.
    const auto route = [&](ReceiptFormView &view, std::initializer_list<const char *> names) {
        // Read-only edits are dropped, so "Hwon" and "E4" stay out of the routes even though they
        // are listed.
        QList<QWidget *> out;
        for (const char *name : names) {
            QLineEdit *edit = view.edit(QLatin1String(name));
            if (!edit->isReadOnly())
                out << edit;
        }
        return out;
    };
    ReceiptFormView &realEstate = view(FreeReceiptController::RealEstate);
    // Only the real-estate route gets IssueDateEnter, tied to its issue-date edit and the print
    // button; the plain route has none.
    realEstate.setRoute(route(realEstate, {"no", "PurchName", "Won", "Hwon", "Address", "Content", "content2",
                                           "SaleAddr", "SaleName", "IssueDate"}),
                        EntryRoute::IssueDateEnter(realEstate.edit(QStringLiteral("IssueDate")), PrintBtn));
    ReceiptFormView &plain = view(FreeReceiptController::Plain);
    plain.setRoute(route(plain, {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"}));
}

QWidget *TFreeReceiptScr::buildButtons()
{
    auto *bar = new ReceiptButtonBar(true);
    // The check box is created by the bar, because the bar is built with true.
    IsReceiptBackground = bar->background;
    // clicked fires only on the person's click, so the shared switch changes only when the person
    // changes it.
    connect(IsReceiptBackground, &QCheckBox::clicked, this, [this](bool on) { m_controller.setBackground(on); });
    PrintBtn = bar->add(QStringLiteral("PrintBtn"), QStringLiteral("출 력"), QStringLiteral("작성된 영수증을 출력한다."));
    EmptyReceipt = bar->add(QStringLiteral("EmptyReceipt"), QStringLiteral("양식출력"),
                            QStringLiteral("빈 영수증 양식을 출력한다."));
    ExitBtn = bar->add(QStringLiteral("ExitBtn"), QStringLiteral("닫 기"));
    // Both print results are ignored, and the dialog stays open either way.
    connect(PrintBtn, &QPushButton::clicked, this, [this] { m_controller.print(); });
    connect(EmptyReceipt, &QPushButton::clicked, this, [this] { m_controller.printEmptyForm(); });
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::reject);
    return bar;
}

void TFreeReceiptScr::contextMenuEvent(QContextMenuEvent *event) { ShowEditorPopup(event); }

// m_closed makes the background switch save only once, however many times done is reached.
void TFreeReceiptScr::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        m_controller.close();
    }
    QDialog::done(result);
}

void OpenFreeReceipt(QWidget *parent)
{
    // The receipt picture is installed before the dialog is constructed.
    InstallReceiptPicture();
    TFreeReceiptScr receipt(ReceiptSettings::current(), parent ? parent : QApplication::activeWindow());
    receipt.exec();
}
