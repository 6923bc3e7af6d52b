/*
 * Builds and runs the main window. The menus, the tool bar and the picture buttons are generated
 * from command tables, and every action reaches its handler by name through runCommand. A
 * one-second timer drives both the clock and the due-date alert, whose first scan is queued after
 * the window's first paint. The pop-up menus are built lazily and reached by the editors through
 * callbacks that guard against the window's deletion. Closing saves the window position, runs the
 * registered auto-backup when data changed and the office enables it, then plays the farewell
 * sound and waits for it.
 */
#include "app/topmenu.h"

#include "app/commands.h"
#include "app/duealert.h"
#include "app/linklabel.h"
#include "app/picturebutton.h"
#include "app/sounds.h"
#include "app/switchbutton.h"
#include "common/inistore.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/officedata.h"
#include "data/officeinfo.h"
#include "widgets/popupmenus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// Function-local static holding the routine that closeEvent calls; while it is empty, no backup
// runs at closing.
static std::function<void()> &autoBackupRoutine()
{
    static std::function<void()> routine;
    return routine;
}

void SetAutoBackupRoutine(std::function<void()> routine) { autoBackupRoutine() = std::move(routine); }

QString TTopMenu::captionFor(const QDate &today)
{
    // Day and month carry no leading zero: month 3 and day 5 show as 3 and 5, not 03 and 05.
    return QStringLiteral("★ reredi전문프로그램 - ") + Shared().ProductVersion + QStringLiteral("   ")
           + QStringLiteral("%1년 %2월 %3일").arg(today.year()).arg(today.month()).arg(today.day());
}

TTopMenu::TTopMenu(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TTopMenu"));
    // Set before the title is built, because captionFor reads ProductVersion.
    Shared().ProductVersion = QStringLiteral("Davivedo ") + QStringLiteral("2.65");
    setWindowTitle(captionFor(QDate::currentDate()));
    // Kept in shared state for printing, and refreshed below whenever the office info changes.
    Shared().PrintFooter = OfficeInfo::current().printFooter();

    buildMenus();
    buildToolBar();

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(buildPictureBlock(), 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(buildOfficePanel(), 3);
    auto *right = new QVBoxLayout;
    right->addWidget(buildMakerBox());
    auto *switchRow = new QHBoxLayout;
    auto *ver = new QLabel(QStringLiteral("Davivedo Ver") + QStringLiteral("2.65"));
    ver->setObjectName(QStringLiteral("Ver"));
    QFont verFont = ver->font();
    verFont.setBold(true);
    ver->setFont(verFont);
    switchRow->addWidget(ver);
    switchRow->addStretch();
    m_switch = new SwitchButton;
    m_switch->setObjectName(QStringLiteral("Switch"));
    m_switch->setToolTip(QStringLiteral("스위치를 끄면 프로그램을 종료합니다."));
    connect(m_switch, &SwitchButton::toggled, this, &TTopMenu::switchToggled);
    switchRow->addWidget(m_switch);
    right->addLayout(switchRow);
    right->addStretch();
    bottom->addLayout(right, 2);
    layout->addLayout(bottom);
    setCentralWidget(central);

    // The pop-up menus are made when first shown. The contract editors and the contract list
    // show them on a right click (they know nothing of this window).
    SetEditorPopupMenu([window = QPointer<TTopMenu>(this)] { return window ? window->editorPopupMenu() : nullptr; });
    // The QPointer makes each callback answer null once this window is destroyed, rather than use
    // a deleted object.
    SetMainPopupMenu([window = QPointer<TTopMenu>(this)] { return window ? window->mainPopupMenu() : nullptr; });

    resize(800, 574);
    restorePosition();
    refreshOfficePanel();
    OnOfficeInfoChanged(this, [this] {
        refreshOfficePanel();
        Shared().PrintFooter = OfficeInfo::current().printFooter();
    });

    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    connect(timer, &QTimer::timeout, this, &TTopMenu::tick);
    m_dueAlert = new DueAlert(this);
    // One timer serves both the clock and the alert's own tick.
    connect(timer, &QTimer::timeout, m_dueAlert, &DueAlert::Timer1Timer);
    timer->start(1000);
    // Called once directly, so the clock is not blank during the first second.
    tick();
}

QAction *TTopMenu::makeAction(const QString &text, const QString &handler)
{
    auto *action = new QAction(text, this);
    action->setObjectName(handler);
    // A command nothing serves (or whose outside program is not installed) stays disabled.
    action->setEnabled(CommandAvailable(handler));
    // The handler's name is captured, not its function, so CommandHandlers is looked up anew at
    // each trigger.
    connect(action, &QAction::triggered, this, [this, handler] { runCommand(handler); });
    // Keyed by handler: when a handler appears in several places, the last action made replaces
    // the earlier one in m_actions, though each place keeps its own action.
    m_actions.insert(handler, action);
    return action;
}

void TTopMenu::runCommand(const QString &handler)
{
    const auto &handlers = CommandHandlers();
    // An unknown handler name does nothing.
    const auto found = handlers.constFind(handler);
    if (found != handlers.constEnd())
        (*found)(this);
}

void TTopMenu::buildMenus()
{
    // The entries form a flattened tree: depth 0 opens a top menu, depth 1 adds to it, and depth 2
    // adds to the submenu opened by the last depth-1 entry.
    QMenu *top = nullptr;
    QMenu *sub = nullptr;
    for (const MenuEntry &entry : MainMenuEntries()) {
        if (entry.depth == 0) {
            top = menuBar()->addMenu(entry.text);
            sub = nullptr;
            continue;
        }
        // Empty text makes a separator and an empty handler makes a submenu; a depth-1 entry
        // resets sub, so depth-2 entries go only into a submenu that a depth-1 entry has just
        // opened.
        QMenu *target = entry.depth == 2 ? sub : top;
        if (entry.depth == 1)
            sub = nullptr;
        if (entry.text.isEmpty())
            target->addSeparator();
        else if (entry.handler.isEmpty())
            sub = target->addMenu(entry.text);
        else
            target->addAction(makeAction(entry.text, entry.handler));
    }
}

QMenu *TTopMenu::buildPopup(const QList<MenuEntry> &entries)
{
    // Parented to the window, so it lives as long as the window does; the lazy getters keep and
    // reuse it.
    auto *menu = new QMenu(this);
    for (const MenuEntry &entry : entries) {
        if (entry.text.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(makeAction(entry.text, entry.handler));
    }
    return menu;
}

void TTopMenu::buildToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("도구"));
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    for (const ToolEntry &entry : ToolBarEntries()) {
        // An entry with no handler stands for a separator.
        if (entry.handler.isEmpty()) {
            bar->addSeparator();
            continue;
        }
        QAction *action = makeAction(entry.hint, entry.handler);
        action->setIcon(ToolIcon(entry.icon));
        action->setToolTip(entry.hint);
        bar->addAction(action);
    }
    // The expanding spacer pushes the clock to the right end of the bar.
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    m_clock = new QLabel;
    m_clock->setObjectName(QStringLiteral("Clock"));
    m_clock->setMinimumWidth(110);
    m_clock->setAlignment(Qt::AlignCenter);
    m_clock->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(m_clock);
}

QWidget *TTopMenu::buildPictureBlock()
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("PictureBlock"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *grid = new QGridLayout(frame);
    grid->setSpacing(6);
    int index = 0;
    for (const PictureEntry &entry : PictureEntries()) {
        // The table's motif number is cast straight to PictureMotif, so it has to be one of the
        // enum's values.
        auto *button = new PictureButton(static_cast<PictureMotif>(entry.motif), entry.caption);
        button->setObjectName(entry.name);
        QAction *action = makeAction(entry.caption, entry.handler);
        button->setDefaultAction(action);
        // Six buttons per row: index 7 lands on row 1, column 1.
        grid->addWidget(button, index / 6, index % 6);
        ++index;
    }
    return frame;
}

QWidget *TTopMenu::buildOfficePanel()
{
    auto *box = new QGroupBox(QStringLiteral("등록자 정보"));
    auto *form = new QFormLayout(box);
    const QList<QPair<QString, QString>> fields = {
        {QStringLiteral("대표자명"), QStringLiteral("Brokername")}, {QStringLiteral("허가번호"), QStringLiteral("Permnum")},
        {QStringLiteral("사무소명"), QStringLiteral("Brokerfirm")}, {QStringLiteral("전화번호"), QStringLiteral("Brokertel")},
        {QStringLiteral("소 재  지"), QStringLiteral("Brokeraddr")}};
    for (const auto &[caption, field] : fields) {
        auto *edit = new QLineEdit;
        edit->setObjectName(field);
        edit->setReadOnly(true);
        // Display only: the edits are filled by refreshOfficePanel and never typed into.
        edit->setEnabled(false);
        form->addRow(caption, edit);
        m_officeEdits.insert(field, edit);
    }
    return box;
}

QWidget *TTopMenu::buildMakerBox()
{
    auto *box = new QGroupBox(QStringLiteral("didure"));
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new LinkLabel(QStringLiteral(" 홈페이지: www.didure.co.kr "), MakerHomePage(),
                                    QStringLiteral("didure 홈페이지에 접속")));
    layout->addWidget(new LinkLabel(QStringLiteral(" E-mail: help@didure.co.kr "), MakerMail(),
                                    QStringLiteral("didure 담당자 앞 E-mail 보내기")));
    return box;
}

void TTopMenu::refreshOfficePanel()
{
    // Each edit is keyed by the office field it shows, and that key is the field name passed to
    // OfficeInfoText.
    for (auto it = m_officeEdits.begin(); it != m_officeEdits.end(); ++it)
        it.value()->setText(OfficeInfoText(it.key()));
}

void TTopMenu::restorePosition()
{
    // Without a stored position, the window goes to (1, 1).
    const int left = ContIni().intValue(QStringLiteral("Pos"), QStringLiteral("Left"), 1);
    const int top = ContIni().intValue(QStringLiteral("Pos"), QStringLiteral("Top"), 1);
    move(left, top);
}

void TTopMenu::tick()
{
    // The Korean locale gives the AM/PM marker in Korean; because "AP" is present, "h" runs from 1
    // to 12.
    m_clock->setText(QLocale(QLocale::Korean).toString(QTime::currentTime(), QStringLiteral("AP h:mm:ss")));
}

void TTopMenu::switchToggled(bool on)
{
    // Only switching off asks anything.
    if (on)
        return;
    // Declining turns the switch back on, which emits toggled(true), and that call returns at
    // once.
    if (ui().askYesNo(QStringLiteral("프로그램을 종료하시겠습니까???"), QStringLiteral("reredi")) == Ui::Yes)
        close();
    else
        m_switch->setChecked(true);
}

void TTopMenu::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        // The position restored in the constructor is applied again on the first show.
        restorePosition();
    }
}

bool TTopMenu::event(QEvent *event)
{
    // The base handler runs first, so the paint is already done before the scan is queued.
    const bool handled = QMainWindow::event(event);
    // The due-date scan reads the data file and may show its alert: it waits until the
    // window has painted once, so that start-up shows the window first.
    if (event->type() == QEvent::Paint && !m_dueChecked) {
        m_dueChecked = true;
        // Queued, so the scan runs after this paint event returns rather than inside it.
        QMetaObject::invokeMethod(m_dueAlert, [this] { m_dueAlert->CheckDueDates(); }, Qt::QueuedConnection);
    }
    return handled;
}

QMenu *TTopMenu::mainPopupMenu()
{
    if (!m_mainPopup)
        m_mainPopup = buildPopup(MainPopupEntries());
    return m_mainPopup;
}

QMenu *TTopMenu::editorPopupMenu()
{
    if (!m_editorPopup)
        m_editorPopup = buildPopup(EditorPopupEntries());
    return m_editorPopup;
}

void TTopMenu::contextMenuEvent(QContextMenuEvent *event)
{
    mainPopupMenu()->popup(event->globalPos());
}

// BackUpPnl, shown while the backup at closing runs.
QLabel *TTopMenu::backupNotice()
{
    // Created on first use and parented to the window; after the backup it is hidden, not deleted.
    if (!m_backupNotice) {
        m_backupNotice = new QLabel(QStringLiteral("자료를 보관(BACKUP)하고 있읍니다.잠시만 기다려 주세요."), this);
        m_backupNotice->setObjectName(QStringLiteral("BackUpPnl"));
        m_backupNotice->setAlignment(Qt::AlignCenter);
        m_backupNotice->setFrameStyle(QFrame::Panel | QFrame::Raised);
        m_backupNotice->setLineWidth(2);
        m_backupNotice->setAutoFillBackground(true);
        m_backupNotice->setStyleSheet(QStringLiteral("background: #fff8d0; font-weight: bold;"));
        m_backupNotice->resize(400, 60);
    }
    return m_backupNotice;
}

void TTopMenu::closeEvent(QCloseEvent *event)
{
    // A close event that arrives after closing began is accepted without saving the position or
    // backing up again.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    ContIni().setInt(QStringLiteral("Pos"), QStringLiteral("Left"), x());
    ContIni().setInt(QStringLiteral("Pos"), QStringLiteral("Top"), y());
    // All three must hold: data changed, the office's auto-backup flag is on, and a routine has
    // been registered.
    if (Shared().DataChanged && OfficeInfoFlag(QStringLiteral("autobackup")) && autoBackupRoutine()) {
        QLabel *notice = backupNotice();
        notice->move(200, 217);
        notice->show();
        notice->raise();
        // The repaint and processEvents call put the notice on screen before the blocking backup
        // starts; user input is excluded, so clicks cannot act on the window meanwhile.
        notice->repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        autoBackupRoutine()();
        notice->hide();
    }
    // Waits for the sound to finish, so closing completes only after it plays; when sounds are
    // off, it returns at once.
    PlayEffect(QStringLiteral("goodby.wav"), SoundWait::Yes);
    event->accept();
}
