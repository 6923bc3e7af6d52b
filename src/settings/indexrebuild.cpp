/*
 * RebuildIndexes closes four of the module's tables, runs the given program and waits for it, then
 * reopens them and answers the program's exit code. RebuildDatabase opens the data folder's file,
 * refuses it unless the integrity check passes, then reindexes it, leaving the result text in
 * *message in every case.
 */
#include "settings/indexrebuild.h"

#include "common/outsideprogram.h"
#include "data/backupsql.h"
#include "data/database.h"
#include "data/datamodule.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

int RebuildIndexes(TDM &module, const QString &program)
{
    const QList<DataTable *> tables{module.TB_Contract, module.TB_Confirm, module.TB_NConf, module.TB_Confirm2};
    // Only the tables still closed after the program ends are opened again, with open()'s default
    // arguments.
    for (DataTable *table : tables)
        if (table->isOpen())
            table->close();
    const int code = RunAndWait(program);
    for (DataTable *table : tables)
        if (!table->isOpen())
            table->open();
    return code;
}

bool RebuildDatabase(const QString &dataFolder, QString *message)
{
    const QString file = QDir(dataFolder).filePath(Database::fileName());
    if (!QFileInfo(file).isFile()) {
        *message = QStringLiteral("자료파일을 찾을수가 없읍니다. : ") + file;
        return false;
    }
    const QString damaged = QStringLiteral("자료파일이 손상되었읍니다. 『자료 복구』로 보관된 자료를 복구하십시요.\n") + file;
    Database db;
    if (!db.open(dataFolder)) {
        *message = damaged + QStringLiteral("\n") + db.errorText();
        return false;
    }
    QSqlQuery query;
    if (!db.exec(BackupSql::integrityCheck(), {}, &query)) {
        *message = damaged + QStringLiteral("\n") + db.errorText();
        return false;
    }
    QStringList faults;
    while (query.next())
        faults << query.value(0).toString();
    // Ends the check's statement before the reindex runs on the same connection.
    query.finish();
    // A sound file answers the single row "ok". Otherwise each row is a fault, and only the first
    // five are shown; for example, twelve faults show rows 0 to 4.
    if (faults != QStringList{QStringLiteral("ok")}) {
        *message = damaged + QStringLiteral("\n") + faults.mid(0, 5).join(QLatin1Char('\n'));
        return false;
    }
    if (!db.exec(BackupSql::reindex())) {
        *message = QStringLiteral("인덱스를 다시 만들지 못했읍니다.\n") + db.errorText();
        return false;
    }
    *message = QStringLiteral("인덱스 재생성이 완료되었읍니다.");
    return true;
}
