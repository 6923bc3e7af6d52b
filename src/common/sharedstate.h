// The program-wide state through which the main window, the lists, the editors and the data
// module hand values to one another (forms pass values this way, not through arguments).
#pragma once
#include <QString>
#include <QStringList>

struct SharedState
{
    // True when an editor opens a stored row, false for a new one.
    bool EditExisting = false;
    // Single, Contkind and Offerkind of the contract being created or edited.
    QString ChosenSingle;
    QString ChosenContKind;
    QString ChosenOfferKind;
    // Record number of the row being created or edited.
    int CurrentRecno = 0;
    // Name of the kind table the open list or editor works on.
    QString CurrentTable;
    // Values handed to the next form; element 0 is the family's ContName code.
    QStringList SharedTexts;
    // The address filter text of the contract list, or "Y" while the fee receipt is open from
    // the fee calculator.
    QString SharedText;
    // Copies of the next print.
    int PrintCopies = 1;
    bool ListEmpty = false;
    bool SearchActive = false;
    // Set by every post to a table; read at exit for the automatic backup.
    bool DataChanged = false;
    QString ProductVersion = QStringLiteral("Davivedo 2.65");
    // info title + url + email, printed at the foot of the documents.
    QString PrintFooter;
    // In-memory copies of the registry settings of the same names.
    QString BackUpDir;
    QString OrgDir;
    QString LogoBold;
    bool Numeric = false;
    bool P2M = false;
    int CoverPrint = 0;
    // The twelve texts the receipt editor hands to its print, and its background switch.
    QStringList ReceiptLines;
    bool ReceiptBackgroundOn = true;
};

// The one shared state of the running program.
SharedState &Shared();
