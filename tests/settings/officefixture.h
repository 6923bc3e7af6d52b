// A fresh office for a settings test: temporary base and config folders and the data module
// opened on a new data folder (its info row made with the first-start defaults).
#pragma once
#include "common/inistore.h"
#include "data/datamodule.h"
#include "support/tempfolders.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

class OfficeFixture
{
public:
    OfficeFixture()
    {
        m_data = m_folders.base() + QStringLiteral("DATA/");
        m_ok = m_dm.open(m_data);
    }
    bool ok() const { return m_ok; }
    QString error() const { return m_dm.errorText(); }
    TDM &dm() { return m_dm; }

    // A field of info as it is on disk, read over a connection of its own.
    QVariant stored(const QString &field) const
    {
        const QString name = QUuid::createUuid().toString();
        QVariant value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_data + QStringLiteral("davivedo.db"));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT \"%1\" FROM info").arg(field)) && q.next())
                    value = q.value(0);
            }
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

    // Writes fields of info straight to the file and reads the row again, as if an earlier
    // run had stored them.
    void storeInfo(const QVariantMap &values)
    {
        DataTable *info = m_dm.TB_Info;
        QVERIFY(info->edit());
        for (auto it = values.begin(); it != values.end(); ++it)
            QVERIFY2(info->setValue(it.key(), it.value()), qPrintable(info->errorText()));
        QVERIFY2(info->post(), qPrintable(info->errorText()));
    }

    static QString configKey() { return QString::fromLatin1(RegistryConfigKey); }

private:
    TempFolders m_folders;
    QString m_data;
    TDM m_dm;
    bool m_ok = false;
};
