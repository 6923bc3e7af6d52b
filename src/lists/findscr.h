// TFindScr, "계약서 검색": the criteria of the contract search. "검색" filters the contract table
// (RunContractSearch) and closes when rows were found; "닫기" and Escape close without touching
// the filter. Enter and the arrow keys move between the controls.
#pragma once
#include "lists/contractsearch.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class DataTable;

class TFindScr : public QDialog
{
    Q_OBJECT
public:
    TFindScr(DataTable &table, QWidget *parent = nullptr);

    SearchCriteria criteria() const;
    // The controls by name (address, expiration, salename, purchname, OfferKind, ContKind,
    // dongnum, honum, AddrOnly, ExecBtn, ExitBtn), for tests.
    QWidget *control(const QString &name) const;

    void ExecBtnClick();
    void AddrOnlyClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    DataTable &m_table;
    QLineEdit *m_address, *m_salename, *m_purchname, *m_dongnum, *m_honum;
    QComboBox *m_expiration, *m_offerKind, *m_contKind;
    QCheckBox *m_addrOnly;
    QList<QWidget *> m_route;  // Enter / Up / Down order
    QList<QWidget *> m_others; // controls and labels switched off in address-only mode
};
