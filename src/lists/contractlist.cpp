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

void OpenContractList(QWidget *mainWindow)
{
    if (!TDM::instance()) {
        ui().error(QStringLiteral("The database is not open"));
        return;
    }
    TContractList list(mainWindow);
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
