// The twelve apartment and real-estate contract editors of contract.DB: sale, jeonse and monthly
// rent, for an apartment or any other real estate, with one office or two. Each is a
// description built from those three choices and the few points in which single editors differ.
#pragma once
#include "data/contractfamily.h"
#include "editors/editordescription.h"

#include <QList>
#include <QString>

// The description of an editor of any family by its class name ("TAptScr1", "TStoreScr2"), or
// nullptr.
const EditorDescription *ContractKind(const QString &id);
// All twelve, TAptScr1 ... TAptScr6, TContScr1 ... TContScr6.
const QList<EditorDescription> &ContractKinds();

// The editor of a contract.DB row by its Single, Offerkind and Contkind, as the family routes
// it (data/contractfamily.h).
QString ContractEditorFor(const QString &single, const QString &offerKind, const QString &contKind);
