#include "support/officefixture.h"

#include "common/sharedstate.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

OfficeFixture::OfficeFixture()
{
    Shared() = SharedState();
    m_data = m_folders.base() + QStringLiteral("DATA/");
    m_ok = m_dm.open(m_data);
}

QVariant OfficeFixture::stored(const QString &field) const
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

void OfficeFixture::storeInfo(const QVariantMap &values)
{
    DataTable *info = m_dm.TB_Info;
    QVERIFY2(info->edit(), qPrintable(info->errorText()));
    for (auto it = values.begin(); it != values.end(); ++it)
        QVERIFY2(info->setValue(it.key(), it.value()), qPrintable(info->errorText()));
    QVERIFY2(info->post(), qPrintable(info->errorText()));
}
