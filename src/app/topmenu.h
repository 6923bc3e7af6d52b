// TTopMenu: the main window, a launcher for every part of the program. It shows the office's
// particulars, a clock, the on/off switch, the maker's box, the picture buttons and the alerts.
#pragma once
#include <QMainWindow>
#include <QMultiHash>

class DueAlert;
class QLabel;
class QLineEdit;
class QMenu;
class SwitchButton;

class TTopMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit TTopMenu(QWidget *parent = nullptr);

    // Every action of a command (menu items, tool-bar buttons, context menus, picture buttons).
    QList<QAction *> actions(const QString &handler) const { return m_actions.values(handler); }
    QStringList handlers() const { return m_actions.uniqueKeys(); }
    // Runs a command as if it had been chosen.
    void runCommand(const QString &handler);
    // The editors' context menu (PopupMenu2); editors show it on a right click. Both pop-up menus
    // are made when first asked for.
    QMenu *editorPopupMenu();
    // The window's own context menu (PopupMenu1); the contract list shows it too.
    QMenu *mainPopupMenu();
    // Re-reads the office panel from info (after the office registration changed it).
    void refreshOfficePanel();

    static QString captionFor(const QDate &today);
    // The payment-due alert (AnnounceBtn, AnnouncePnl and its grid).
    DueAlert *dueAlert() const { return m_dueAlert; }

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QAction *makeAction(const QString &text, const QString &handler);
    void buildMenus();
    void buildToolBar();
    QWidget *buildPictureBlock();
    QWidget *buildOfficePanel();
    QWidget *buildMakerBox();
    QMenu *buildPopup(const QList<struct MenuEntry> &entries);
    QLabel *backupNotice();
    void restorePosition();
    void switchToggled(bool on);
    void tick();

    QMultiHash<QString, QAction *> m_actions;
    QMenu *m_mainPopup = nullptr;
    QMenu *m_editorPopup = nullptr;
    QHash<QString, QLineEdit *> m_officeEdits;
    QLabel *m_clock = nullptr;
    QLabel *m_backupNotice = nullptr;
    SwitchButton *m_switch = nullptr;
    DueAlert *m_dueAlert = nullptr;
    bool m_shownOnce = false;
    bool m_dueChecked = false;
    bool m_closing = false;
};

// The routine that backs the data folder up at exit; set by the backup module. Until it is set,
// closing backs nothing up.
void SetAutoBackupRoutine(std::function<void()> routine);
