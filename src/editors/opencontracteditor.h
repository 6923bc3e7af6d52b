// Opening an apartment or real-estate contract editor, as the contract list, the payment-due
// alert and the command line do it.
#pragma once
#include "data/contractfamily.h"

#include <QStringList>

class QWidget;

// Opens the editor of the kind on the data module's table of the family, modally, as the shared
// state says: EditExisting false appends a new row whose kind the Chosen texts give;
// EditExisting true edits the table's current row, whose own fields give the kind; the family's
// routing picks the editor either way. Answers
// false (with the reason shown) when the data module is not open or the row cannot be edited.
// When the editor closes the table is in browse state, or in edit state on the saved row.
bool OpenContractEditor(QWidget *parent, const ContractFamily &family = ApartmentFamily());

// "--edit contract <Recno>" and "--edit contract new <kind>" ("TAptScr4"), likewise for the
// other families' tables ("--edit store new TStoreScr2"): opens one editor without the main
// window on the open data module. Answers the process exit status, or -1
// when the arguments hold no --edit.
int RunEditCommand(const QStringList &arguments);
