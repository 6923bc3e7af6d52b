// The file dialogs: the kind of every entry in Korean (a folder is a "폴더", not "Folder"), and each purpose's
// dialog opening in the folder last chosen for it (the backup folder chooser in the backup
// folder the first time), while that folder is still there.
#include "common/inistore.h"
#include "common/koreantranslations.h"
#include "common/sharedstate.h"
#include "print/dialogfolders.h"
#include "settings/backupscr.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Records the folder each folder chooser opens in, and answers from a list.
class FolderRecordingUi : public ScriptedUi
{
public:
    using ScriptedUi::ScriptedUi;
    QStringList openedIn;
    QString chooseFolder(const QString &caption, const QString &folder) override
    {
        openedIn << folder;
        return ScriptedUi::chooseFolder(caption, folder);
    }
};
}  // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(InstallKoreanTranslations(*qApp)); }

    // The dialog's list says what each entry is in Korean.
    void entryKindsInKorean()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("계약서")));
        QFileDialog dialog(nullptr, QStringLiteral("PDF 파일로 저장"), dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *model = dialog.findChild<QFileSystemModel *>();
        QVERIFY(model);
        const QModelIndex folder = model->index(QDir(dir.path()).filePath(QStringLiteral("계약서")));
        QVERIFY(folder.isValid());
        QCOMPARE(model->type(folder), QStringLiteral("폴더"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("형식"));
    }

    // A purpose's folder is the one last chosen for it while it exists; each purpose its own.
    void lastFolderPerPurpose()
    {
        TempFolders folders;
        QTemporaryDir dir;
        const QString pdfs = dir.filePath(QStringLiteral("계약서"));
        const QString backups = dir.filePath(QStringLiteral("보관"));
        QVERIFY(QDir().mkpath(pdfs) && QDir().mkpath(backups));
        QCOMPARE(DialogFolder(QStringLiteral("Pdf"), QStringLiteral("/first")), QStringLiteral("/first"));
        RememberDialogFile(QStringLiteral("Pdf"), pdfs + QStringLiteral("/아파트매매계약서.pdf"));
        RememberDialogFolder(QStringLiteral("Backup"), backups);
        QCOMPARE(DialogFolder(QStringLiteral("Pdf"), QStringLiteral("/first")), pdfs);
        QCOMPARE(DialogFolder(QStringLiteral("Backup"), QStringLiteral("/first")), backups);
        // Kept for the next run.
        Registry().reload();
        QCOMPARE(DialogFolder(QStringLiteral("Pdf"), QStringLiteral("/first")), pdfs);
        // A folder removed since: the first-time folder again.
        QVERIFY(QDir(pdfs).removeRecursively());
        QCOMPARE(DialogFolder(QStringLiteral("Pdf"), QStringLiteral("/first")), QStringLiteral("/first"));
    }

    // The backup folder chooser opens in the backup folder the first time, then in the folder
    // last chosen with it.
    void backupChooserRemembers()
    {
        TempFolders folders;
        QTemporaryDir dir;
        const QString backupDir = dir.filePath(QStringLiteral("Backup")) + QLatin1Char('/');
        const QString elsewhere = dir.filePath(QStringLiteral("USB"));
        QVERIFY(QDir().mkpath(backupDir) && QDir().mkpath(elsewhere));
        Shared().BackUpDir = backupDir;
        FolderRecordingUi ui({elsewhere, QString()});
        ui.install();
        {
            TBackupScr dialog;
            dialog.BrowseBtnClick();
            QCOMPARE(dialog.folderText(), elsewhere + QLatin1Char('/'));
        }
        Shared().BackUpDir = backupDir;
        {
            TBackupScr dialog;
            dialog.BrowseBtnClick();  // cancelled
            QCOMPARE(dialog.folderText(), backupDir);
        }
        QCOMPARE(ui.openedIn, (QStringList{backupDir, elsewhere}));
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
