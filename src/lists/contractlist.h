// TContractList, "아파트/부동산 계약서목록 ": the list of contract.DB, opened from the main window.
#pragma once
#include "lists/listwindow.h"

class TContractList : public ListWindow
{
    Q_OBJECT
public:
    // On the data module's contract table, with the program's forms.
    explicit TContractList(QWidget *mainWindow = nullptr);
};

// The main window's command: shows the list modally at the main window's position, with the
// main window's context menu.
void OpenContractList(QWidget *mainWindow);

// The main window's command of a family list kept in a table of its own (TTransferList,
// TRightMoveList, TStoreListScr): shown modally at the main window's position, with the main
// window's context menu.
void OpenFamilyList(const ListDescription &description, QWidget *mainWindow);
