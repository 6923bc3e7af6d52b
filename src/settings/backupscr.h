// TBackupScr "자료보관(BACKUP)": backs the data folder up into a chosen folder on request and
// shows when that was last done. The folder chosen becomes BackUpDir, and the number of
// backups kept BackUpKeep, when the dialog closes.
#pragma once
#include <QDialog>

class CopyAnimation;
class QLabel;
class QLineEdit;
class QSpinBox;

class TBackupScr : public QDialog
{
    Q_OBJECT
public:
    explicit TBackupScr(QWidget *parent = nullptr);

    QString lastBackupText() const;
    QString folderText() const;
    void setFolderText(const QString &folder);
    // How many of the newest backups are kept (written to BackUpKeep when the dialog closes).
    QSpinBox *keepBox() const { return m_keep; }

    // "보관": backs up into the folder of the edit.
    void SaveBtnClick();
    // "기본폴더": the default backup folder of the program.
    void DefaultBtnClick();
    // The folder browser.
    void BrowseBtnClick();

protected:
    // Closing writes the folder back to BackUpDir.
    void done(int result) override;

private:
    void refreshLastBackup();
    QLabel *m_lastBackup;
    QLineEdit *m_folder;
    QSpinBox *m_keep;
    CopyAnimation *m_animation;
    QString m_initialFolder;
    bool m_closed = false;
    bool m_busy = false;
};
