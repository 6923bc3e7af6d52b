/*
 * Runs the backup dialog, which shows when the office was last backed up, lets the person choose
 * the backup folder and how many backups to keep, and starts a backup on request. The save button
 * hands the edit's folder to DataBackup::backUpTo, which starts the CopyAnimation through a
 * callback when copying begins. On success the moment is written to TB_Info and the label is read
 * again. m_busy stops the dialog closing during a copy. When the dialog closes, the keep count and
 * the slash-terminated folder are written once to the registry and to Shared().BackUpDir.
 */
#include "settings/backupscr.h"

#include "common/inistore.h"
#include "common/paths.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "data/officeinfo.h"
#include "print/dialogfolders.h"
#include "settings/copyanimation.h"
#include "settings/databackup.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Builds an unparented label, which the layout it is added to takes over; an empty style leaves
// the label's default look.
QLabel *line(const QString &text, const QString &style = {})
{
    auto *label = new QLabel(text);
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

// Stands out one word of the explanation inside an otherwise plain line.
const QString emphasis = QStringLiteral("color: #c00000; font-weight: bold;");
}  // namespace

TBackupScr::TBackupScr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBackupScr"));
    setWindowTitle(QStringLiteral("자료보관(BACKUP)"));

    auto *about = new QGroupBox(QStringLiteral("자료보관(BACKUP)이란..."));
    auto *aboutLayout = new QVBoxLayout(about);
    aboutLayout->addWidget(line(QStringLiteral("만약의 사태(자료의 손상, 자료의 삭제등)에 대비하여 자료를 따로")));
    aboutLayout->addWidget(line(QStringLiteral("보관(BACKUP)하여 둡니다. 만약, 자료손상시 이 보관된 자료를 가지고")));
    aboutLayout->addWidget(line(QStringLiteral("복구를 할 수가 있습다. 그러므로 자료를 자주 보관할 수록 자료손실")));
    auto *lastLine = new QHBoxLayout;
    lastLine->setSpacing(4);
    lastLine->addWidget(line(QStringLiteral("의 피해를")));
    lastLine->addWidget(line(QStringLiteral("최소화"), emphasis));
    lastLine->addWidget(line(QStringLiteral("할 수 있읍니다.")));
    lastLine->addStretch();
    aboutLayout->addLayout(lastLine);

    auto *lastBox = new QGroupBox(QStringLiteral("마지막 자료보관일자"));
    auto *lastLayout = new QVBoxLayout(lastBox);
    m_lastBackup = new QLabel;
    m_lastBackup->setObjectName(QStringLiteral("LastBackup"));
    m_lastBackup->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    m_lastBackup->setAlignment(Qt::AlignCenter);
    lastLayout->addWidget(m_lastBackup);

    auto *folderBox = new QGroupBox(QStringLiteral("자료보관폴더"));
    auto *folderLayout = new QVBoxLayout(folderBox);
    auto *folderLine = new QHBoxLayout;
    m_folder = new QLineEdit;
    m_folder->setObjectName(QStringLiteral("BackUpDir"));
    auto *browse = new QToolButton;
    browse->setObjectName(QStringLiteral("BrowseBtn"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("자료보관폴더"));
    folderLine->addWidget(m_folder, 1);
    folderLine->addWidget(browse);
    folderLayout->addLayout(folderLine);
    // Each backup is kept beside the earlier ones; this many of the newest stay.
    auto *keepLine = new QHBoxLayout;
    m_keep = new QSpinBox;
    m_keep->setObjectName(QStringLiteral("BackUpKeep"));
    // QSpinBox clamps setValue to this range, so a stored keep count outside 1..999 is shown as
    // the nearest bound and is saved as such at close.
    m_keep->setRange(1, 999);
    m_keep->setValue(BackupGenerations::keepCount());
    keepLine->addWidget(line(QStringLiteral("보관할 때마다 따로 쌓아 두고, 가장 최근의")));
    keepLine->addWidget(m_keep);
    keepLine->addWidget(line(QStringLiteral("개까지 남겨 둡니다.")));
    keepLine->addStretch();
    folderLayout->addLayout(keepLine);

    m_animation = new CopyAnimation;
    auto *buttons = new QHBoxLayout;
    auto *defaultBtn = new QPushButton(QStringLiteral("기본폴더"));
    defaultBtn->setObjectName(QStringLiteral("DefaultBtn"));
    auto *saveBtn = new QPushButton(QStringLiteral("보관"));
    saveBtn->setObjectName(QStringLiteral("SaveBtn"));
    auto *closeBtn = new QPushButton(QStringLiteral("닫기"));
    closeBtn->setObjectName(QStringLiteral("CloseBtn"));
    // With no auto-default button, Enter in the folder edit presses none of them, so it cannot
    // start a backup or close the dialog.
    for (QPushButton *button : {defaultBtn, saveBtn, closeBtn})
        button->setAutoDefault(false);
    buttons->addWidget(m_animation);
    buttons->addStretch();
    buttons->addWidget(defaultBtn);
    buttons->addWidget(saveBtn);
    buttons->addWidget(closeBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(lastBox);
    layout->addWidget(folderBox);
    layout->addLayout(buttons);
    // The animation's place stays reserved while it is hidden.
    QSizePolicy keep = m_animation->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_animation->setSizePolicy(keep);

    connect(browse, &QToolButton::clicked, this, &TBackupScr::BrowseBtnClick);
    connect(defaultBtn, &QPushButton::clicked, this, &TBackupScr::DefaultBtnClick);
    connect(saveBtn, &QPushButton::clicked, this, &TBackupScr::SaveBtnClick);
    // Close goes through reject() and so through done(), which means the busy guard and the folder
    // write-back apply to it as well.
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::reject);

    refreshLastBackup();
    // The folder as it was at opening: the browser's first start point and the fallback in done()
    // when the edit ends up holding only "/".
    m_initialFolder = Shared().BackUpDir;
    m_folder->setText(Shared().BackUpDir);
}

QString TBackupScr::lastBackupText() const { return m_lastBackup->text(); }
QString TBackupScr::folderText() const { return m_folder->text(); }
// Only the edit changes; nothing is stored until the dialog closes.
void TBackupScr::setFolderText(const QString &folder) { m_folder->setText(folder); }

// Called at construction and again after a recorded backup, so the label shows the stamp held by
// OfficeInfo::current().
void TBackupScr::refreshLastBackup()
{
    const OfficeInfo &info = OfficeInfo::current();
    m_lastBackup->setText(DataBackup::lastBackupText(info.bkDate, info.bkTime));
}

// Like browsing, this only fills the edit; the folder is saved at close.
void TBackupScr::DefaultBtnClick() { m_folder->setText(Paths::defaultBackupDir()); }

void TBackupScr::BrowseBtnClick()
{
    // Opens in the folder last chosen here, the backup folder the first time.
    const QString chosen =
        ui().chooseFolder(QStringLiteral("자료보관폴더"), DialogFolder(QStringLiteral("Backup"), m_initialFolder));
    // Empty means the browser was cancelled: the edit and the remembered folder stay as they were.
    if (chosen.isEmpty())
        return;
    RememberDialogFolder(QStringLiteral("Backup"), chosen);
    // withSlash gives the folder a trailing separator, the form done() also keeps.
    m_folder->setText(Paths::withSlash(chosen));
}

void TBackupScr::SaveBtnClick()
{
    // Without a data module there is no database to copy, so only the general error is shown.
    TDM *module = TDM::instance();
    if (!module) {
        ui().error(QStringLiteral("자료 보관시 Error가발생되었습니다."));
        return;
    }
    // backUpTo lets events run during the copy, so a close request can arrive; done() refuses it
    // while this is set.
    m_busy = true;
    QString message;
    // The Dialog occasion lets an empty-office case ask a question; the callback starts the
    // animation only once copying begins, after the folder check and any question.
    const DataBackup::Result result = DataBackup::backUpTo(module->database(), m_folder->text(),
                                                           DataBackup::Occasion::Dialog, nullptr, nullptr, &message,
                                                           [this] { m_animation->start(); });
    // Stopping is also harmless when the animation never started (folder refused or question
    // declined).
    m_animation->stop();
    m_busy = false;
    // A "no" to the question is left without any message.
    if (result == DataBackup::Result::Declined)
        return;
    if (result == DataBackup::Result::Failed) {
        ui().error(message);
        return;
    }
    // The label is refreshed only after the moment has been written to TB_Info.
    DataBackup::recordBackup(*module->TB_Info, QDateTime::currentDateTime());
    refreshLastBackup();
    ui().message(QStringLiteral("자료보관(BACKUP) 완료."));
}

void TBackupScr::done(int result)
{
    // Every way of closing comes here; a close asked for mid-copy is dropped, not queued.
    if (m_busy)
        return;  // the dialog stays until its backup is done
    // m_closed makes the write-back happen on the first close only.
    if (!m_closed) {
        m_closed = true;
        QString folder = m_folder->text();
        // For example "/mnt/bk" becomes "/mnt/bk/"; an empty edit becomes "/".
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        m_folder->setText(folder);
        const QString key = QString::fromLatin1(RegistryConfigKey);
        IniStore &registry = Registry();
        // The section name is matched case-insensitively; if it is missing, neither the keep count
        // nor the folder is saved.
        if (registry.sections().contains(key, Qt::CaseInsensitive)) {
            BackupGenerations::setKeepCount(m_keep->value());
            // A folder of just "/" (from an empty edit) stores the folder the dialog opened with
            // instead.
            registry.setValue(key, QStringLiteral("BackUpDir"), folder.trimmed() == QLatin1String("/") ? m_initialFolder : folder);
            // Shared state is taken from what the registry now holds, again with a trailing slash.
            Shared().BackUpDir = Paths::withSlash(registry.value(key, QStringLiteral("BackUpDir")));
        } else {
            ui().error(QStringLiteral("레지스트리 정보를 찾을수가 없읍니다."));
        }
    }
    // The dialog closes whether or not the registry write happened.
    QDialog::done(result);
}
