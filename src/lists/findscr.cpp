/*
 * Builds the contract-search dialog: eight criteria controls in a labelled grid, an address-only
 * check box, and the search and close buttons, all made in the constructor. criteria() gathers the
 * controls' current texts into a SearchCriteria. ExecBtnClick passes that, with today's date, to
 * RunContractSearch over the table held by reference, and accepts the dialog only when the call
 * returns true. An event filter on each widget in m_route, and on the line edits inside the
 * drop-downs, turns Enter, Up and Down into moves along that list that skip disabled widgets.
 * AddrOnlyClick switches off every other criterion and its label.
 */
#include "lists/findscr.h"

#include "common/sharedstate.h"
#include "lists/searchanimation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A plain text field with an object name, so control() can find it, and a maximum length in
// characters.
QLineEdit *textEdit(const QString &name, int limit)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(limit);
    return edit;
}

QComboBox *dropDown(const QString &name, const QStringList &items)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(true);  // free typing as well
    box->addItems(items);
    // Starts with no item chosen, so currentText() stays empty until an item is picked or text is
    // typed; NoInsert keeps typed text out of the item list.
    box->setCurrentIndex(-1);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}
}  // namespace

TFindScr::TFindScr(DataTable &table, QWidget *parent) : QDialog(parent), m_table(table)
{
    setObjectName(QStringLiteral("TFindScr"));
    setWindowTitle(QStringLiteral("계약서 검색"));
    // Cleared on every opening, so the caller does not read a value left by an earlier search as
    // this search's outcome.
    Shared().SearchActive = false;

    m_address = textEdit(QStringLiteral("address"), 10);
    m_expiration = dropDown(QStringLiteral("expiration"),
                            {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("7"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("60")});
    m_expiration->setToolTip(QStringLiteral("계약만기 며칠 전"));
    m_salename = textEdit(QStringLiteral("salename"), 10);
    m_purchname = textEdit(QStringLiteral("purchname"), 10);
    m_offerKind = dropDown(QStringLiteral("OfferKind"),
                           {QStringLiteral("아파트"), QStringLiteral("연립"), QStringLiteral("빌라"), QStringLiteral("다세대"),
                            QStringLiteral("원룸"), QStringLiteral("단독"), QStringLiteral("전원"), QStringLiteral("상가"),
                            QStringLiteral("다가구"), QStringLiteral("주상복합"), QStringLiteral("빌딩"), QStringLiteral("사무실"),
                            QStringLiteral("오피스텔"), QStringLiteral("공장"), QStringLiteral("토지"), QStringLiteral("입목"),
                            QStringLiteral("광업재단"), QStringLiteral("공장재단"), QStringLiteral("기타")});
    m_contKind = dropDown(QStringLiteral("ContKind"), {QStringLiteral("매매"), QStringLiteral("전세"), QStringLiteral("월세")});
    m_dongnum = textEdit(QStringLiteral("dongnum"), 8);
    m_honum = textEdit(QStringLiteral("honum"), 8);

    auto *panel = new QGroupBox(QStringLiteral("검색 조건 입력"));
    auto *grid = new QGridLayout(panel);
    // Puts one label and control on grid row r, with an optional third widget. Every label and
    // control pair except the address pair goes into m_others, so address-only mode disables it;
    // the third widget is never added.
    auto row = [&](int r, const QString &text, QWidget *control, QWidget *after = nullptr) {
        auto *label = new QLabel(text);
        grid->addWidget(label, r, 0);
        grid->addWidget(control, r, 1);
        if (after)
            grid->addWidget(after, r, 2);
        if (control != m_address)
            m_others << label << control;
    };
    row(0, QStringLiteral("소   재   지"), m_address);
    auto *days = new QLabel(QStringLiteral("(일 전)"));
    row(1, QStringLiteral("계약만기"), m_expiration, days);
    row(2, QStringLiteral("매도(임대)인"), m_salename);
    row(3, QStringLiteral("매수(임차)인"), m_purchname);
    row(4, QStringLiteral("매물종류"), m_offerKind);
    row(5, QStringLiteral("계약종류"), m_contKind);
    row(6, QStringLiteral("아파트동수"), m_dongnum);
    row(7, QStringLiteral("아파트 호수"), m_honum);
    grid->setColumnStretch(1, 1);

    m_addrOnly = new QCheckBox(QStringLiteral("소재지에서 찾기"));
    m_addrOnly->setObjectName(QStringLiteral("AddrOnly"));
    auto *note = new QLabel(QStringLiteral("(소재지속에 포함된 번지 및 주소로 찾음)"));
    auto *exec = new QPushButton(QStringLiteral("검색"));
    exec->setObjectName(QStringLiteral("ExecBtn"));
    // No auto-default, so Enter in a field is not taken as a button click; eventFilter and
    // keyPressEvent decide what Enter does.
    exec->setAutoDefault(false);
    auto *exit = new QPushButton(QStringLiteral("닫기"));
    exit->setObjectName(QStringLiteral("ExitBtn"));
    exit->setAutoDefault(false);

    auto *animation = new SearchAnimation(this);
    auto *top = new QHBoxLayout;
    top->addWidget(panel, 1);
    top->addWidget(animation, 0, Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exec);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_addrOnly);
    layout->addWidget(note);
    layout->addLayout(buttons);

    // The order that Enter, Down and Up follow; eventFilter wraps around at both ends.
    m_route = {m_address, m_expiration, m_salename, m_purchname, m_offerKind, m_contKind, m_dongnum, m_honum,
               m_addrOnly, exec, exit};
    for (QWidget *w : std::as_const(m_route))
        w->installEventFilter(this);
    // An editable drop-down keeps its focus in its inner line edit, which is what receives the key
    // presses, so that edit gets the filter too.
    for (QComboBox *box : {m_expiration, m_offerKind, m_contKind})
        box->lineEdit()->installEventFilter(this);

    connect(exec, &QPushButton::clicked, this, &TFindScr::ExecBtnClick);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_addrOnly, &QCheckBox::clicked, this, &TFindScr::AddrOnlyClick);
    resize(420, sizeHint().height());
}

QWidget *TFindScr::control(const QString &name) const
{
    return findChild<QWidget *>(name);
}

SearchCriteria TFindScr::criteria() const
{
    SearchCriteria c;
    c.address = m_address->text();
    c.expiration = m_expiration->currentText();
    c.salename = m_salename->text();
    c.purchname = m_purchname->text();
    c.offerKind = m_offerKind->currentText();
    c.contKind = m_contKind->currentText();
    c.dongnum = m_dongnum->text();
    c.honum = m_honum->text();
    c.addressOnly = m_addrOnly->isChecked();
    return c;
}

void TFindScr::ExecBtnClick()
{
    // When the search returns false the dialog stays open with its criteria, so they can be
    // changed and tried again.
    if (RunContractSearch(m_table, criteria(), QDate::currentDate()))
        accept();
}

void TFindScr::AddrOnlyClick()
{
    // Checked disables every criterion except the address, together with its label; unchecked
    // enables them again. Either way, focus returns to the address.
    const bool others = !m_addrOnly->isChecked();
    for (QWidget *w : std::as_const(m_others))
        w->setEnabled(others);
    m_address->setFocus();
}

bool TFindScr::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled here; every other event goes to QDialog unchanged.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    QWidget *widget = qobject_cast<QWidget *>(watched);
    // The line edit inside a drop-down stands for the drop-down.
    if (widget && !m_route.contains(widget) && m_route.contains(widget->parentWidget()))
        widget = widget->parentWidget();
    const int at = m_route.indexOf(widget);
    // Keys on widgets outside the route fall through to QDialog.
    if (at < 0)
        return QDialog::eventFilter(watched, event);
    // Walks from i in the direction of i relative to at, wrapping by count, and focuses the first
    // enabled widget. At most count widgets are tried, so nothing happens when none is enabled.
    // With 11 widgets: Up on the address (at 0) starts at -1, which wraps to 10, the close button.
    // Down on the address in address-only mode skips indexes 1 to 7 and lands on the check box at
    // 8.
    auto moveTo = [&](int i) {
        const int step = i > at ? 1 : -1;
        const int count = int(m_route.size());
        for (int n = 0; n < count; ++n, i += step) {
            QWidget *target = m_route[((i % count) + count) % count];
            if (target->isEnabled()) {
                target->setFocus();
                return;
            }
        }
    };
    switch (key->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a button clicks it; on any other route widget it moves on like Down. Returning
        // true means the widget itself never sees the key.
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            button->click();
            return true;
        }
        moveTo(at + 1);
        return true;
    case Qt::Key_Down:
        moveTo(at + 1);
        return true;
    case Qt::Key_Up:
        moveTo(at - 1);
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TFindScr::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the dialog without running a search.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter alone never runs a button of this dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
