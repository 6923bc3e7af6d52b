#include "lists/contractlist.h"

#include "common/ui.h"
#include "data/datamodule.h"
#include "lists/findscr.h"
#include "widgets/popupmenus.h"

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
    // The main window's own pop-up menu, its commands enabled as they are there.
    if (QMenu *popup = MainPopupMenu())
        list.setContextMenu(popup);
    list.exec();
}
