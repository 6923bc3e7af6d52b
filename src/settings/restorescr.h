// TRestoreScr "자료 복구(RESTORE)": lists the backups kept in the backup folder with their date,
// time and number of contracts, and brings chosen groups of tables, or everything, back from the
// backup chosen (at first the newest backup; a copy kept before a restore only when chosen).
#pragma once
#include "settings/backupgenerations.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QTreeWidget;

class TRestoreScr : public QDialog
{
    Q_OBJECT
public:
    explicit TRestoreScr(QWidget *parent = nullptr);

    QCheckBox *everythingBox() const { return m_everything; }
    // The item's check box by its caption.
    QCheckBox *itemBox(const QString &caption) const;
    QString resultText() const;
    // The backups listed, newest first, and the one chosen (nullptr when there is none).
    QList<BackupGenerations::Generation> generations() const { return m_generations; }
    QTreeWidget *backupList() const { return m_list; }
    const BackupGenerations::Generation *chosenGeneration() const;
    void chooseGeneration(int row);
    // Tables whose rows the last "복구" replaced.
    QStringList restoredTables() const { return m_restored; }

    // "복구".
    void RestoreBtnClick();

protected:
    void done(int result) override;

private:
    void everythingClicked(bool checked);
    // Reads the backup folder again; the generation of `folder` stays chosen when listed.
    void refreshList(const QString &folder = {});
    QList<BackupGenerations::Generation> m_generations;
    QTreeWidget *m_list;
    QCheckBox *m_everything;
    QList<QCheckBox *> m_items;
    QLabel *m_result;
    QStringList m_restored;
    bool m_busy = false;
};
