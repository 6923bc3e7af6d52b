#include "lists/contractlist.h"

#include "app/commands.h"
#include "app/topmenu.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "lists/findscr.h"

#include <QMenu>

TContractList::TContractList(QWidget *mainWindow)
    : ListWindow(ContractListDescription(), *TDM::instance()->TB_Contract, *TDM::instance()->TB_Info, ProgramForms(),
                 mainWindow)
{
    controller().openSearchDialog = [this] {
        TFindScr dialog(controller().table(), this);
        dialog.exec();
    };
}

namespace {
// Shows a list modally with the main window's context menu.
void showList(ListWindow &list, QWidget *mainWindow)
{
    QMenu popup;
    if (auto *top = qobject_cast<TTopMenu *>(mainWindow)) {
        for (const MenuEntry &entry : MainPopupEntries()) {
            if (entry.handler.isEmpty()) {
                popup.addSeparator();
                continue;
            }
            QAction *action = popup.addAction(entry.text);
            const QList<QAction *> existing = top->actions(entry.handler);
            action->setEnabled(!existing.isEmpty() && existing.first()->isEnabled());
            QObject::connect(action, &QAction::triggered, top, [top, handler = entry.handler] { top->runCommand(handler); });
        }
        list.setContextMenu(&popup);
    }
    list.exec();
}
}  // namespace

void OpenContractList(QWidget *mainWindow)
{
    if (!TDM::instance()) {
        ui().error(QStringLiteral("자료가 열려 있지 않습니다."));
        return;
    }
    TContractList list(mainWindow);
    showList(list, mainWindow);
}

void OpenFamilyList(const ListDescription &description, QWidget *mainWindow)
{
    TDM *dm = TDM::instance();
    DataTable *table = dm ? dm->table(description.table) : nullptr;
    if (!table || !dm->TB_Info) {
        ui().error(QStringLiteral("%1 자료가 열려 있지 않습니다.").arg(description.table));
        return;
    }
    ListWindow list(description, *table, *dm->TB_Info, ProgramForms(), mainWindow);
    showList(list, mainWindow);
}
