#include "settings/datarestore.h"

#include "common/sharedstate.h"
#include "common/diskroom.h"
#include "common/paths.h"
#include "common/ui.h"
#include "common/workfolder.h"
#include "data/backupsql.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/datatable.h"
#include "data/officeinfo.h"
#include "data/rowcopy.h"
#include "data/schema.h"
#include "data/sqlitefile.h"
#include "settings/databackup.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <filesystem>

namespace DataRestore {

namespace {

const QString checklistProgress = QStringLiteral("확인설명서(I) 자료복구");
const QString checklistError = QStringLiteral("확인설명서(I) 자료복구 ERROR");

// The checklist group: the family's confirmation documents of the shared table and its
// checklists. Its copy of confirmX was not reported of old; a failure now reports the group.
Step checklistGroup()
{
    return {checklistProgress, checklistError, {{QStringLiteral("confirmX"), true}, {QStringLiteral("Nconf"), true}}};
}

Step own(const QString &table, const QString &name)
{
    return {name + QStringLiteral(" 자료 복구"), name + QStringLiteral(" 자료 복구 ERROR"), {{table, false}}};
}

Item family(const QString &caption, const QString &code, const QString &table, const QString &name)
{
    return {caption, code, {checklistGroup(), own(table, name)}};
}

QList<Item> buildItems()
{
    const Item contract{
        QStringLiteral("아파트/reredi"),
        QStringLiteral("1"),
        {{checklistProgress, checklistError, {{QStringLiteral("confirm"), false}, {QStringLiteral("Nconf"), true}}},
         {QStringLiteral("확인설명서(II) 자료복구"), QStringLiteral("확인설명서(II) 자료복구 ERROR"), {{QStringLiteral("confirm2"), false}}},
         {QStringLiteral("아파트/reredi 자료복구"), QStringLiteral("아파트/reredi 자료복구 ERROR"), {{QStringLiteral("contract"), false}}}}};
    return {
        contract,
        family(QStringLiteral("아파트분양권계약서"), QStringLiteral("2"), QStringLiteral("transfer"), QStringLiteral("아파트분양권계약서")),
        family(QStringLiteral("부동산권리양도계약서"), QStringLiteral("4"), QStringLiteral("rightmv"), QStringLiteral("부동산권리양도계약서")),
        family(QStringLiteral("점포매매(권리양도)계약서"), QStringLiteral("7"), QStringLiteral("store"), QStringLiteral("상가/점포매매계약서")),
        {QStringLiteral("표준계약서"), {}, {own(QStringLiteral("stand"), QStringLiteral("표준계약서"))}},
        family(QStringLiteral("상가/점포임대차계약서"), QStringLiteral("A"), QStringLiteral("stlease"), QStringLiteral("상가/점포임대차계약서")),
        {QStringLiteral("등록자정보"), {}, {own(QStringLiteral("info"), QStringLiteral("등록자정보"))}},
        family(QStringLiteral("부동산교환계약서"), QStringLiteral("3"), QStringLiteral("exch"), QStringLiteral("부동산교환계약서")),
        family(QStringLiteral("권리의무승계계약서"), QStringLiteral("5"), QStringLiteral("success"), QStringLiteral("권리의무승계계약서")),
        family(QStringLiteral("부동산컨설팅계약서"), QStringLiteral("6"), QStringLiteral("consult"), QStringLiteral("부동산컨설팅계약서")),
        family(QStringLiteral("토지매매계약서"), QStringLiteral("9"), QStringLiteral("land"), QStringLiteral("토지매매계약서")),
        {QStringLiteral("중개계약서"), {}, {own(QStringLiteral("Midiate"), QStringLiteral("중개계약서"))}},
    };
}

const Item *findItem(const QString &caption)
{
    for (const Item &item : items())
        if (item.caption == caption)
            return &item;
    return nullptr;
}

// Attaches the backup file and checks it before anything is touched: it opens, passes the
// integrity check and has every table the restore reads.
bool attachChecked(Database &db, const QString &file, const QStringList &tables)
{
    if (!db.exec(BackupSql::attach(), {file}))
        return false;
    bool ok = false;
    bool sound = db.scalar(BackupSql::attachedIntegrityCheck(), {}, &ok).toString() == QLatin1String("ok") && ok;
    for (const QString &table : tables) {
        if (!sound)
            break;
        sound = db.scalar(BackupSql::attachedTableExists(), {table}, &ok).toInt() == 1 && ok;
    }
    if (!sound)
        db.exec(BackupSql::detach());
    return sound;
}

// The columns both files have, named as the live schema names them.
QStringList sharedColumns(Database &db, const TableDef &table)
{
    QSqlQuery query;
    QStringList backupColumns;
    if (!db.exec(BackupSql::attachedColumns(), {table.name}, &query))
        return {};
    while (query.next())
        backupColumns << query.value(0).toString();
    return RowCopy::columnsIn(table, backupColumns);
}

// The backup's rows in place of the live ones. The data file reads them from the backup attached
// to its own connection; the server gets them from `backup`, the private copy read on a
// connection of its own, with bound values and a check of what it then holds.
bool replaceRows(Database &db, const TableCopy &copy, const QString &familyCode, bool wholeTable, SqliteFile *backup,
                 QString *reason)
{
    const TableDef *table = Schema::table(copy.table);
    if (!table)
        return false;
    const bool byCode = copy.familyRowsOnly && !wholeTable;
    if (backup)
        return RowCopy::replaceRows(*backup, db,
                                    {table, RowCopy::sharedColumns(*backup, *table),
                                     byCode ? std::optional<QString>(familyCode) : std::nullopt, false},
                                    reason);
    const QStringList columns = sharedColumns(db, *table);
    if (columns.isEmpty())
        return false;
    const QVariantList values = byCode ? QVariantList{familyCode} : QVariantList{};
    return db.exec(BackupSql::deleteLiveRows(table->name, byCode), values)
           && db.exec(BackupSql::copyAttachedRows(table->name, columns, byCode), values);
}

// One group in one transaction. Answers the error text of the step that failed, with the reason
// where one is known (empty when the group came back); `shown` gets the progress texts of the
// steps that copied something.
QString restoreGroup(Database &db, const Item &item, bool everything, const QSet<QString> &done, SqliteFile *backup,
                     QStringList *tables, QStringList *shown)
{
    Transaction transaction(db);
    if (!transaction.isOpen())
        return item.steps.first().error;
    for (const Step &step : item.steps) {
        bool copied = false;
        for (const TableCopy &copy : step.tables) {
            // A restore of everything takes each table whole, once (the checklist group once).
            if (everything && done.contains(copy.table))
                continue;
            QString reason;
            if (!replaceRows(db, copy, item.familyCode, everything, backup, &reason))
                return reason.isEmpty() ? step.error : step.error + QStringLiteral("\n") + reason;
            *tables << copy.table;
            copied = true;
        }
        if (copied)
            *shown << step.progress;
    }
    if (!transaction.commit())
        return item.steps.last().error;
    return {};
}

// Screens that show the restored tables read them again; the settings row also gives the
// footer of the printed documents again.
void reopenTables(TDM &module, const QStringList &tables)
{
    for (const QString &name : tables) {
        for (DataTable *table : module.database().openTables(name)) {
            const QString order = table->order();
            table->close();
            table->open(order);
        }
    }
    if (tables.contains(QStringLiteral("info"))) {
        OfficeInfo::rowChanged();
        Shared().PrintFooter = OfficeInfo::of(module.database()).printFooter();
    }
}

// A full drive named as such; anything else as the engine or the system said it.
QString roomOrReason(const QString &folder, const QString &reason)
{
    const QString room = folder.isEmpty() ? QString() : NoRoomText(folder, 1);
    if (!room.isEmpty())
        return QStringLiteral("\n") + room;
    return reason.isEmpty() ? QString() : QStringLiteral("\n(%1)").arg(reason);
}

}  // namespace

PrivateCopy::PrivateCopy(const QString &beside)
    : m_folder(QDir(beside).filePath(QStringLiteral(".restore-XXXXXX"))), m_beside(beside)
{
    if (m_folder.isValid())
        m_lock = std::make_unique<WorkFolderLock>(m_folder.path());
}

PrivateCopy::~PrivateCopy() = default;

QString PrivateCopy::file() const { return QDir(m_folder.path()).filePath(Database::fileName()); }

bool PrivateCopy::take(const QString &backupFile) const
{
    return m_folder.isValid() && m_lock && m_lock->isHeld() && QFile::copy(backupFile, file());
}

QString PrivateCopy::failureText(const QString &backupFile) const
{
    // A copy that failed for want of room is the drive's fault, not the backup's.
    const QString room = NoRoomText(m_beside, QFileInfo(backupFile).size());
    if (!room.isEmpty())
        return QStringLiteral("보관된 자료를 복구할 자리가 없읍니다. : ") + QDir::toNativeSeparators(m_beside) + QStringLiteral("\n") + room;
    return QStringLiteral("보관된 자료를 읽을수가 없읍니다. : ") + backupFile;
}

QStringList removeLeftovers(const QString &dataFolder)
{
    const QStringList names = {QStringLiteral(".restore-*")};
    QStringList removed = RemoveAbandonedWorkFolders(dataFolder, names);
    removed << RemoveAbandonedWorkFolders(QDir::tempPath(), names);
    return removed;
}

const QList<Item> &items()
{
    static const QList<Item> all = buildItems();
    return all;
}

const QStringList &fullOrder()
{
    static const QStringList order = {
        QStringLiteral("아파트/reredi"), QStringLiteral("등록자정보"), QStringLiteral("아파트분양권계약서"),
        QStringLiteral("부동산교환계약서"), QStringLiteral("부동산권리양도계약서"), QStringLiteral("권리의무승계계약서"),
        QStringLiteral("부동산컨설팅계약서"), QStringLiteral("점포매매(권리양도)계약서"), QStringLiteral("표준계약서"),
        QStringLiteral("토지매매계약서"), QStringLiteral("상가/점포임대차계약서"), QStringLiteral("중개계약서")};
    return order;
}

QString question(const BackupGenerations::Generation &from, bool wholeFile)
{
    const QString contents = from.readable ? QStringLiteral("계약서 %1건").arg(QLocale(QLocale::Korean).toString(from.contracts))
                                           : QStringLiteral("읽을 수 없는 자료");
    const QString what = wholeFile ? QStringLiteral("아래의 보관자료로 자료 파일을 되살립니다.")
                                   : QStringLiteral("아래의 보관자료로 자료를 복구합니다.");
    const QString kept = wholeFile ? QStringLiteral("지금 자료 폴더에 있는 자료 파일은 \"%1\"로 따로 보관해 둡니다.")
                                         .arg(BackupGenerations::kindText(BackupGenerations::Kind::BeforeRestore))
                                   : QStringLiteral("복구하기 전에 지금의 자료를 따로 보관해 두므로, 잘못 복구하였을 때에는\n"
                                                    "이 화면에서 \"%1\" 자료를 골라 되돌릴 수 있읍니다.")
                                         .arg(BackupGenerations::kindText(BackupGenerations::Kind::BeforeRestore));
    return QStringLiteral("%1\n\n"
                          "보관폴더 : %2\n"
                          "보관일시 : %3\n"
                          "보관자료 : %4, %5\n\n"
                          "%6\n\n"
                          "복구하시겠습니까???")
        .arg(what, QDir::toNativeSeparators(from.folder), BackupGenerations::momentText(from.taken),
             BackupGenerations::kindText(from.kind), contents, kept);
}

namespace {
// The data file and the log files SQLite keeps beside it.
QStringList officeFiles(const QString &dataFolder)
{
    QStringList files;
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString file = QDir(dataFolder).filePath(Database::fileName() + QLatin1String(suffix));
        if (QFileInfo::exists(file))
            files << file;
    }
    return files;
}

// The files as they are, copied into a new generation "복구 전 자료"; its folder in *made. The
// reason of a failure comes as lines to add to a message.
bool keepAsBeforeRestore(const QStringList &files, const QString &backupFolder, const QString &dataFolder, QString *made,
                         QString *reason)
{
    const DataBackup::FolderState state = DataBackup::prepareFolder(backupFolder, dataFolder);
    if (state != DataBackup::FolderState::Ready) {
        *reason = QStringLiteral("\n") + DataBackup::folderMessage(state, backupFolder);
        return false;
    }
    const auto copyFiles = [&](const QString &working, QString *) {
        for (const QString &file : files)
            if (!QFile::copy(file, QDir(working).filePath(QFileInfo(file).fileName())))
                return false;
        return true;
    };
    QString error;
    if (DataBackup::newGeneration(backupFolder, BackupGenerations::Kind::BeforeRestore, copyFiles, made, &error))
        return true;
    *reason = roomOrReason(backupFolder, error);
    return false;
}
}  // namespace

bool replaceOfficeFile(const QString &dataFolder, const QString &backupFolder, const BackupGenerations::Generation &from)
{
    const QString file = from.file();
    if (DataBackup::isInsideDataFolder(from.folder, dataFolder)) {
        ui().error(DataBackup::folderMessage(DataBackup::FolderState::InsideDataFolder, from.folder));
        return false;
    }
    if (ui().askYesNo(question(from, true), QString::fromLatin1(DefaultCaption), Ui::DefaultNo) != Ui::Yes)
        return false;
    if (!QDir().mkpath(dataFolder)) {
        ui().error(QStringLiteral("디렉토리를 만들수 없읍니다. : ") + dataFolder);
        return false;
    }
    const PrivateCopy copy(dataFolder);
    if (!copy.take(file)) {
        ui().error(copy.failureText(file));
        return false;
    }
    {
        SqliteFile backup;
        if (!backup.openUnchanging(copy.file(), nullptr)
            || !RowCopy::checkFile(backup, {QStringLiteral("info"), QStringLiteral("contract")}, nullptr)) {
            ui().error(QStringLiteral("보관된 자료가 손상되어 복구할 수 없읍니다. : ") + file);
            return false;
        }
    }
    QString kept;
    const QStringList present = officeFiles(dataFolder);
    if (!present.isEmpty()) {
        QString reason;
        if (!keepAsBeforeRestore(present, backupFolder, dataFolder, &kept, &reason)) {
            ui().error(QStringLiteral("지금의 자료를 따로 보관하지 못하여 복구를 하지 않았읍니다. : ") + backupFolder
                       + reason);
            return false;
        }
    }
    // The old file's log must go before the new file takes its name: a log read with another
    // file would spoil it. A rename within the folder replaces the file in one step.
    const QString live = QDir(dataFolder).filePath(Database::fileName());
    for (const QString &log : present)
        if (log != live)
            QFile::remove(log);
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(copy.file()).toStdString(), QFile::encodeName(live).toStdString(), code);
    if (code) {
        ui().error(QStringLiteral("자료 파일을 바꾸지 못했읍니다. : %1\n(%2)")
                       .arg(live, QString::fromLocal8Bit(code.message().c_str())));
        return false;
    }
    QString done = QStringLiteral("복구가 완료되었읍니다.!!!");
    if (!kept.isEmpty())
        done += QStringLiteral("\n\n복구 전의 자료 파일은 \"%1\"로 보관해 두었읍니다.\n%2")
                    .arg(BackupGenerations::kindText(BackupGenerations::Kind::BeforeRestore), QDir::toNativeSeparators(kept));
    ui().message(done);
    return true;
}

Outcome run(TDM &module, const QString &backupFolder, const BackupGenerations::Generation &from,
            const QStringList &checked, bool everything, const std::function<void(const QString &)> &progress)
{
    Outcome outcome;
    QList<const Item *> chosen;
    if (everything) {
        for (const QString &caption : fullOrder())
            chosen << findItem(caption);
    } else {
        for (const Item &item : items())
            if (checked.contains(item.caption))
                chosen << &item;
    }
    if (chosen.isEmpty()) {
        ui().message(QStringLiteral("복구할 항목을 체크하십시요...."));
        return outcome;
    }

    Database &db = module.database();
    if (DataBackup::isInsideDataFolder(from.folder, db.folder())) {
        ui().error(DataBackup::folderMessage(DataBackup::FolderState::InsideDataFolder, from.folder));
        return outcome;
    }
    const QString file = from.file();
    if (!QFileInfo(file).isFile()) {
        ui().error(QStringLiteral("보관된 자료를 찾을수가 없읍니다. : ") + file);
        return outcome;
    }
    if (ui().askYesNo(question(from), QString::fromLatin1(DefaultCaption), Ui::DefaultNo) != Ui::Yes)
        return outcome;

    QStringList needed;
    for (const Item *item : std::as_const(chosen))
        for (const Step &step : item->steps)
            for (const TableCopy &copy : step.tables)
                if (!needed.contains(copy.table))
                    needed << copy.table;
    // The chosen file alone, copied where nothing else reads or writes it (beside the data file,
    // or in the temporary folder when the data is on the server). It goes when the restore
    // ends; one left by a restore that was cut off goes at the next start.
    const PrivateCopy copy(db.workFolder());
    if (!copy.take(file)) {
        ui().error(copy.failureText(file));
        return outcome;
    }
    const QString privateCopy = copy.file();
    // The data file attaches the copy; the server's restore reads it on a connection of its own.
    std::optional<SqliteFile> backup;
    if (db.isServer())
        backup.emplace();
    const bool sound = backup ? backup->openUnchanging(privateCopy, nullptr) && RowCopy::checkFile(*backup, needed, nullptr)
                              : attachChecked(db, privateCopy, needed);
    if (!sound) {
        ui().error(QStringLiteral("보관된 자료가 손상되어 복구할 수 없읍니다. : ") + file);
        return outcome;
    }
    const auto release = [&] {
        if (db.isServer())
            backup.reset();
        else
            db.exec(BackupSql::detach());
    };
    QString reason;
    if (DataBackup::prepareFolder(backupFolder, db.folder()) != DataBackup::FolderState::Ready
        || !DataBackup::backUp(db, backupFolder, BackupGenerations::Kind::BeforeRestore, &outcome.keptCopy, nullptr,
                               &reason)) {
        release();
        ui().error(QStringLiteral("지금의 자료를 따로 보관하지 못하여 복구를 하지 않았읍니다. : ") + backupFolder
                   + roomOrReason(backupFolder, reason));
        return outcome;
    }

    // Every chosen group comes back in one transaction: a restore cut off half-way (the program
    // killed, the power lost) leaves the office as it was, never part backup, part today. A group
    // that fails is rolled back to where it began and the others still come back.
    Transaction whole(db);
    if (!whole.isOpen()) {
        release();
        ui().error(QStringLiteral("자료를 복구할 수 없읍니다. (%1)").arg(db.errorText()));
        return outcome;
    }
    outcome.started = true;
    outcome.clean = true;
    QSet<QString> done;
    QStringList shownSoFar;
    for (const Item *item : std::as_const(chosen)) {
        QStringList tables;
        QStringList shown;
        const QString error = restoreGroup(db, *item, everything, done, backup ? &*backup : nullptr, &tables, &shown);
        if (!error.isEmpty()) {
            ui().error(error);
            outcome.clean = false;
            continue;
        }
        for (const QString &table : std::as_const(tables)) {
            done.insert(table);
            if (!outcome.restoredTables.contains(table))
                outcome.restoredTables << table;
        }
        if (progress)
            for (const QString &text : std::as_const(shown))
                progress(text);
    }
    if (!whole.commit()) {
        const QString failure = db.errorText();
        release();
        ui().error(QStringLiteral("복구한 자료를 확정하지 못하여 자료는 복구 전 그대로입니다.") + roomOrReason(db.folder(), failure));
        outcome.clean = false;
        outcome.restoredTables.clear();
        return outcome;
    }
    release();
    db.checkpoint();
    reopenTables(module, outcome.restoredTables);
    return outcome;
}

}
