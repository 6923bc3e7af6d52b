// The editors of the families kept beside contract.DB: the apartment pre-sale right sales of
// transfer.DB (TTransferScr, TTransferScr2), the real-estate right transfers of rightmv.DB
// (TRightMoveScr) and the store sales of store.DB (TStoreScr1, TStoreScr2). ContractKind()
// finds them by name with the twelve of contract.DB.
#pragma once
#include "editors/editordescription.h"

#include <QList>

const QList<EditorDescription> &TransferKinds();
const QList<EditorDescription> &RightMoveKinds();
const QList<EditorDescription> &StoreKinds();
