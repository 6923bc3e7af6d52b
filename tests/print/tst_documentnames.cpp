// Names fail loudly: every document of the resources loads, with every {variable} given and
// every formatting rule known to the engine, and the documents printed from a family's rows
// name only fields of the family's table. A layout that names something unknown is refused
// with the names in its message instead of printing without them.
#include "data/contractfamily.h"
#include "data/schema.h"
#include "print/contractprint.h"
#include "print/layout.h"
#include "print/reportengine.h"

#include <QtTest>

namespace {
// Every field a layout reads from the row.
QStringList fieldsOf(const Layout &layout)
{
    QStringList fields;
    const auto add = [&fields](const LayoutSegment &s) {
        for (const QString &f : {s.field, s.alt})
            if (!f.isEmpty() && !fields.contains(f))
                fields << f;
    };
    for (const LayoutBlock &block : layout.blocks) {
        add(block.memo);
        for (const LayoutRow &row : block.rows)
            for (const LayoutCell &cell : row.cells)
                for (const LayoutLine &line : cell.lines)
                    for (const LayoutSegment &segment : line)
                        add(segment);
    }
    return fields;
}

// The rows of every kind of a family the cover is printed for: brokerage, offer and contract kind.
QList<QVariantMap> coverRows()
{
    QList<QVariantMap> rows;
    for (const char *single : {"S", "D"})
        for (const char *offer : {"아파트", "상가"})
            for (const char *cont : {"매매", "전세", "월세"})
                rows << QVariantMap{{"Single", QString::fromUtf8(single)}, {"Offerkind", QString::fromUtf8(offer)},
                                    {"Contkind", QString::fromUtf8(cont)}};
    return rows;
}
}  // namespace

class TestDocumentNames : public QObject
{
    Q_OBJECT
private slots:
    void everyDocumentLoads_data()
    {
        QTest::addColumn<QString>("document");
        const QStringList documents = LayoutDocuments();
        QVERIFY(!documents.isEmpty());
        for (const QString &document : documents)
            QTest::newRow(qPrintable(document)) << document;
    }
    void everyDocumentLoads()
    {
        QFETCH(QString, document);
        QList<std::pair<QSet<QString>, QHash<QString, QString>>> variants = {{}};
        if (document == QLatin1String("TCoverScr")) {
            variants.clear();
            for (const QVariantMap &row : coverRows()) {
                QSet<QString> flags;
                QHash<QString, QString> vars;
                CoverKind(QStringLiteral("contract"), row, &flags, &vars);
                variants.append({flags, vars});
            }
        }
        for (const auto &[flags, vars] : variants) {
            Layout layout;
            QString error;
            QVERIFY2(LoadLayout(document, &layout, &error, flags, vars), qPrintable(error));
            QVERIFY(!layout.blocks.isEmpty());
        }
    }

    // The contract documents of every family, and its cover, read only its table's fields.
    void familyDocumentsReadTheirTable()
    {
        for (const ContractFamily *family : ContractFamilies()) {
            const TableDef *table = Schema::table(family->table);
            QVERIFY2(table, qPrintable(family->table));
            QStringList documents;
            for (const FamilyDocument &d : family->documents)
                documents << d.form;
            documents << QStringLiteral("TCoverScr");
            for (const QString &document : std::as_const(documents)) {
                QVERIFY2(LayoutDocuments().contains(document), qPrintable(document));
                Layout layout;
                QString error;
                QSet<QString> flags;
                QHash<QString, QString> vars;
                if (document == QLatin1String("TCoverScr"))
                    CoverKind(family->table, coverRows().first(), &flags, &vars);
                QVERIFY2(LoadLayout(document, &layout, &error, flags, vars), qPrintable(error));
                for (const QString &field : fieldsOf(layout))
                    QVERIFY2(table->hasField(field), qPrintable(document + QStringLiteral(": ") + field));
            }
        }
    }

    // An unknown rule or a variable without a value refuses the layout, naming them: the cover
    // takes its title and its address rule from the kind of contract it covers.
    void unknownNamesRefuseTheLayout()
    {
        Layout layout;
        QString error;
        QVERIFY(!LoadLayout(QStringLiteral("TCoverScr"), &layout, &error));
        QVERIFY2(error.contains(QStringLiteral("{addressRule}")), qPrintable(error));
        QSet<QString> flags;
        QHash<QString, QString> vars;
        CoverKind(QStringLiteral("contract"), coverRows().first(), &flags, &vars);
        vars.insert(QStringLiteral("addressRule"), QStringLiteral("PropertyAdressText"));
        QVERIFY(!LoadLayout(QStringLiteral("TCoverScr"), &layout, &error, flags, vars));
        QVERIFY2(error.contains(QStringLiteral("rule PropertyAdressText")), qPrintable(error));
        QVERIFY(!error.contains(QLatin1Char('{')));
        QVERIFY(!LoadLayout(QStringLiteral("TNoSuchPrtScr"), &layout, &error));
        QVERIFY2(error.contains(QStringLiteral("TNoSuchPrtScr")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestDocumentNames)
#include "tst_documentnames.moc"
