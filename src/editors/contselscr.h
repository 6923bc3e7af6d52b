// TContSelScr, "계약서 종류선택": the kind of a new apartment or real-estate contract, chosen by
// its offer kind, its contract kind and single or joint brokerage. It stores nothing itself.
#pragma once
#include <QDialog>

class QComboBox;
class QRadioButton;

class TContSelScr : public QDialog
{
    Q_OBJECT
public:
    explicit TContSelScr(QWidget *parent = nullptr);

    // The texts as typed or chosen; typing is limited to the stored widths of Offerkind and
    // Contkind, so the text that picks the editor is the text that is stored.
    QString offerKind() const;
    QString contKind() const;
    bool singleBrokerage() const;

    QComboBox *OfferKindComboBox;
    QComboBox *ContKindComboBox;
    QRadioButton *single;
    QRadioButton *double_;  // "공동중개"
};

// Runs the chooser; on OK sets ChosenOfferKind, ChosenContKind and ChosenSingle ("S" or "D")
// and answers true.
bool ChooseContractKind(QWidget *parent);
