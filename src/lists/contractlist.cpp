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

namespace {
// Shows a list modally with the main window's pop-up menu as its context menu.
void showList(ListWindow &list)
{
    // Its commands are enabled as they are in the main window.
    if (QMenu *popup = MainPopupMenu())
        list.setContextMenu(popup);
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
    showList(list);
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
    showList(list);
}
