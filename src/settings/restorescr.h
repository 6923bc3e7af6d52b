// TRestoreScr "자료 복구(RESTORE)": brings chosen groups of tables, or everything, back from the
// last backup.
#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;

class TRestoreScr : public QDialog
{
    Q_OBJECT
public:
    explicit TRestoreScr(QWidget *parent = nullptr);

    QCheckBox *everythingBox() const { return m_everything; }
    // The item's check box by its caption.
    QCheckBox *itemBox(const QString &caption) const;
    QString resultText() const;
    // Tables whose rows the last "복구" replaced.
    QStringList restoredTables() const { return m_restored; }

    // "복구".
    void RestoreBtnClick();

private:
    void everythingClicked(bool checked);
    QCheckBox *m_everything;
    QList<QCheckBox *> m_items;
    QLabel *m_result;
    QStringList m_restored;
};
