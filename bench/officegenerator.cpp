// The synthetic office generator; see officegenerator.h. Every kind table is filled from one
// set of rules keyed by field name (parties, addresses, amounts, dates), so a new field of a
// known sort is filled without a change here.
#include "officegenerator.h"

#include "data/database.h"
#include "data/fieldvalues.h"
#include "data/schema.h"
#include "data/sqltext.h"
#include "data/statementcache.h"
#include "data/tablerules.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using OfficeGenerator::Options;

// These lists are the pools that Faker picks from with equal odds per entry. A value written
// several times is picked more often: four of the 22 OfferKinds entries are the same word, and two
// of the four ContKinds entries are the same word.
const QStringList Surnames{"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오", "서", "신", "권", "황", "안", "송", "류", "전", "홍", "고", "문", "양", "손"};
const QStringList Syllables{"민", "서", "지", "현", "준", "영", "수", "철", "희", "숙", "호", "성", "은", "경", "미", "진", "우", "혜", "동", "석", "태", "정", "연", "재"};
const QStringList Cities{"서울특별시 강남구", "서울특별시 서초구", "서울특별시 송파구", "서울특별시 마포구", "서울특별시 노원구",
                         "경기도 성남시 분당구", "경기도 고양시 일산동구", "경기도 수원시 영통구", "인천광역시 연수구",
                         "부산광역시 해운대구", "대전광역시 유성구", "대구광역시 수성구"};
const QStringList Dongs{"역삼동", "대치동", "삼성동", "서초동", "잠실동", "상계동", "정자동", "서현동", "마두동", "송도동", "우동", "반석동", "범어동"};
const QStringList Complexes{"행복", "현대", "삼성래미안", "푸른마을", "한신", "주공", "롯데캐슬", "자이", "힐스테이트", "e편한세상"};
const QStringList OfferKinds{"아파트", "아파트", "아파트", "아파트", "연립", "빌라", "다세대", "다가구", "원룸", "단독", "전원",
                             "상가", "주상복합", "빌딩", "사무실", "오피스텔", "공장", "토지", "입목", "광업재단", "공장재단", "기타"};
const QStringList ContKinds{"매매", "매매", "전세", "월세"};
const QStringList Terms{"1. 현 시설물 상태에서의 계약이며, 잔금 지급 시까지 발생한 관리비는 매도인이 부담한다.",
                        "2. 매도인은 잔금 지급 전까지 근저당권을 말소하기로 한다.",
                        "3. 본 계약에 명시되지 아니한 사항은 민법 및 부동산 거래 관례에 따른다.",
                        "4. 임차인은 계약 만료 시 원상복구 하기로 한다.",
                        "5. 중도금 지급일은 쌍방 협의하에 조정할 수 있다.",
                        "6. 도배와 장판은 매수인이 부담하여 시공한다.",
                        "7. 매매대금 중 융자금은 매수인이 승계하기로 한다."};
const QStringList Categories{"대", "전", "답", "임야", "잡종지"};
const QStringList Structures{"철근콘크리트조", "철골조", "조적조", "목조"};
const QStringList Uses{"공동주택", "단독주택", "근린생활시설", "업무시설", "공장"};
const QStringList Firms{"행복분식", "미래수학학원", "한빛약국", "우리세탁소", "새벽베이커리"};

// Every random choice is drawn from one generator seeded once. The sequence of calls therefore
// decides the office. The same seed repeats an office only while the schema's field order and the
// order of the rules below stay unchanged.
class Faker
{
public:
    explicit Faker(unsigned seed) : m_rng(seed) {}
    // bounded(n) gives 0 to n-1, so both ends are included: number(1, 4) gives 1, 2, 3 or 4.
    int number(int from, int to) { return from + int(m_rng.bounded(quint32(to - from + 1))); }
    // chance(20) is true for 20 of the 100 values 1..100.
    bool chance(int percent) { return number(1, 100) <= percent; }
    const QString &pick(const QStringList &list) { return list[number(0, list.size() - 1)]; }
    QString name() { return pick(Surnames) + pick(Syllables) + pick(Syllables); }
    QString phone() { return QStringLiteral("010-%1-%2").arg(number(2000, 9999)).arg(number(1000, 9999)); }
    // The month and day are padded to two digits: 85, 7, 3 and 1 give "850703-1******". Days stop
    // at 28, as they do everywhere in this file.
    QString residentId()
    {
        return QStringLiteral("%1%2%3-%4******").arg(number(50, 99)).arg(number(1, 12), 2, 10, QLatin1Char('0'))
            .arg(number(1, 28), 2, 10, QLatin1Char('0')).arg(number(1, 2));
    }
    // For example, a city, a dong and " 123-45", with the lot from 1 to 999 and the sub-lot from 1
    // to 60.
    QString street() { return pick(Cities) + QLatin1Char(' ') + pick(Dongs) + QStringLiteral(" %1-%2").arg(number(1, 999)).arg(number(1, 60)); }
    // One to four lines are drawn with repeats allowed, so the same term can appear twice.
    QString terms()
    {
        QStringList lines;
        for (int i = number(1, 4); i > 0; --i)
            lines << pick(Terms);
        return lines.join(QLatin1Char('\n'));
    }

private:
    QRandomGenerator m_rng;
};

// The coherent facts of one row, from which its fields are filled.
struct Deal
{
    // The row's Recno, continuing after the table's highest one.
    int recno = 0;
    // The table's family code; it is empty for the tables that get no documents.
    QString code;
    // A joint deal fills the second broker fields; it also sets Single to "D" and, in Midiate,
    // ContName to 2.
    bool joint = false;
    bool document = false;
    bool checklist = false;
    QString contKind, offerKind, address, dong, ho;
    QString seller, buyer, owner;
    QDate date;
    double price = 0;  // in ten-thousands of won, the default entry unit
    double area = 0;   // square metres
};

// Draws the facts that several fields share, so that a row's seller, amounts and dates agree with
// each other. The draws happen in a fixed order because each one changes all the draws after it.
Deal makeDeal(Faker &f, const Options &o, int recno, const QString &code)
{
    Deal d;
    d.recno = recno;
    d.code = code;
    d.joint = f.chance(20);
    d.document = f.chance(o.documentsPercent);
    d.checklist = f.chance(o.checklistsPercent);
    d.contKind = f.pick(ContKinds);
    d.offerKind = f.pick(OfferKinds);
    d.dong = d.offerKind == QStringLiteral("아파트") ? QString::number(f.number(101, 115)) : QString();
    // The floor times 100 plus the unit: 7 and 3 give "703", so the values run from 101 to 2504.
    d.ho = QString::number(f.number(1, 25) * 100 + f.number(1, 4));
    d.address = d.dong.isEmpty() ? f.street() : f.street() + QLatin1Char(' ') + f.pick(Complexes) + QStringLiteral("아파트");
    d.seller = f.name();
    d.buyer = f.name();
    // Eighty times in a hundred the owner is the seller.
    d.owner = f.chance(80) ? d.seller : f.name();
    // Days run only to 28, so every month gives a valid QDate, February included.
    d.date = QDate(f.number(o.firstYear, o.lastYear), f.number(1, 12), f.number(1, 28));
    // The price is from 3,000 to 200,000 in steps of 100.
    d.price = f.number(30, 2000) * 100;
    // The area is from 30.00 to 250.00 with two decimals: 12345 gives 123.45.
    d.area = f.number(3000, 25000) / 100.0;
    return d;
}

// Matches exact names, ignoring case, so "Address2" is not caught by the rule for "Address".
bool nameIs(const QString &field, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (field.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The value of one field of a kind table row, or a null value for fields left empty.
QVariant fieldValue(Faker &f, const Deal &d, const QString &table, const FieldDef &field)
{
    // The rules are tried in order and the first match wins. A field that no rule names falls
    // through to a null value.
    const QString n = field.name;
    // In the Midiate table, ContName holds 1 or 2 instead of the family code.
    const bool mandate = table == QLatin1String("Midiate");
    if (nameIs(n, {"Recno"})) return d.recno;
    if (nameIs(n, {"ContName"})) return mandate ? QVariant(d.joint ? 2 : 1) : QVariant(d.code);
    if (nameIs(n, {"Single"})) return d.joint ? "D" : "S";
    if (nameIs(n, {"Confirm"})) return d.document ? "Y" : "N";
    if (nameIs(n, {"Temp"})) return d.checklist ? "Y" : "N";
    if (nameIs(n, {"Contkind"})) return d.contKind;
    if (nameIs(n, {"Offerkind"})) return d.offerKind;
    if (nameIs(n, {"Contdate"})) return d.date;
    if (nameIs(n, {"Address", "Address1", "Target"})) return d.address;
    if (nameIs(n, {"Address2", "Landaddr", "BuildAddr", "F006"})) return f.street();
    if (nameIs(n, {"Dongnum"})) return d.dong;
    if (nameIs(n, {"Honum"})) return d.ho;
    if (nameIs(n, {"Salename", "F009"})) return d.seller;
    if (nameIs(n, {"Purchname"})) return d.buyer;
    if (nameIs(n, {"Ownername"})) return d.owner;
    if (nameIs(n, {"Saleaddr", "Purchaddr", "OwnerAddr"})) return f.street();
    if (nameIs(n, {"Saletel", "Purchtel", "Ownertel", "F008"})) return f.phone();
    if (nameIs(n, {"Saleid", "Purchid", "OwnerID", "F007"})) return f.residentId();
    if (nameIs(n, {"Brokername"})) return QStringLiteral("정대표");
    if (nameIs(n, {"Brokerfirm"})) return QStringLiteral("행복공인중개사사무소");
    if (nameIs(n, {"Brokeraddr"})) return QStringLiteral("서울특별시 강남구 역삼동 123-4");
    if (nameIs(n, {"Brokertel"})) return QStringLiteral("02-555-1234");
    if (nameIs(n, {"Permnum"})) return QStringLiteral("서울-강남-1234");
    // This rule is reached only by Broker names not matched above that end in "2". Names
    // containing "name" get a drawn person; the other fields get a fixed firm name. Non-joint
    // deals leave all of them null.
    if (n.startsWith(QLatin1String("Broker"), Qt::CaseInsensitive) && n.endsWith(QLatin1Char('2')))
        return d.joint ? QVariant(n.contains(QLatin1String("name"), Qt::CaseInsensitive) ? f.name() : QStringLiteral("우리부동산")) : QVariant();
    if (nameIs(n, {"Permnum2"})) return d.joint ? QVariant(QStringLiteral("경기-성남-5678")) : QVariant();
    // The payments derive from one price. A price of 50,000 gives an earnest of 5,000 and a first
    // middle payment of 20,000. The second middle payment is 10,000, on sales only. The balance is
    // the price less the earnest and the first payment: 25,000.
    if (nameIs(n, {"Buysell", "Difference", "Fee", "ReqAmt", "F122"})) return d.price;
    if (nameIs(n, {"Earnest"})) return d.price / 10;
    if (nameIs(n, {"Mwpay1"})) return d.price * 4 / 10;
    if (nameIs(n, {"Mwpay2"})) return d.contKind == QStringLiteral("매매") ? QVariant(d.price * 2 / 10) : QVariant();
    if (nameIs(n, {"Surplus", "Pay", "Total"})) return d.price - d.price / 10 - d.price * 4 / 10;
    // 40 times in 100 these fields hold 1,000..30,000; otherwise they are null.
    if (nameIs(n, {"Financing", "Deposit", "Premium"})) return f.chance(40) ? QVariant(double(f.number(10, 300) * 100)) : QVariant();
    if (nameIs(n, {"Rent"})) return d.contKind == QStringLiteral("월세") ? QVariant(double(f.number(30, 300))) : QVariant();
    if (nameIs(n, {"Earnestdate"})) return d.date;
    // Each name in this list makes its own draw, so two such fields of one row usually get
    // different dates, all 20 to 40 days after the contract.
    if (nameIs(n, {"Mwpaydate1", "Mwpay1date", "Rentdate", "ValDate1", "Reqdate1", "FDate1"})) return d.date.addDays(f.number(20, 40));
    if (nameIs(n, {"Mwpaydate2"})) return d.contKind == QStringLiteral("매매") ? QVariant(d.date.addDays(f.number(45, 70))) : QVariant();
    if (nameIs(n, {"Surpdate", "Dlvdate", "Effectdate", "Rentdate2", "ValDate2", "Reqdate2", "FDate2"})) return d.date.addDays(f.number(75, 120));
    // For the kind tested here, the term fields stay null. The other kinds expire two years after
    // the contract date, with a term of 24.
    if (nameIs(n, {"Expiration", "Expire"})) return d.contKind == QStringLiteral("매매") ? QVariant() : QVariant(d.date.addYears(2));
    if (nameIs(n, {"Hireterm"})) return d.contKind == QStringLiteral("매매") ? QVariant() : QVariant(24);
    if (nameIs(n, {"Payday"})) return d.contKind == QStringLiteral("월세") ? QVariant(QString::number(f.number(1, 28))) : QVariant();
    if (nameIs(n, {"Spccont"})) return f.terms();
    if (nameIs(n, {"Memo2"})) return f.chance(10) ? QVariant(QStringLiteral("잔금일 확인 전화 요망")) : QVariant();
    if (nameIs(n, {"Clcategory", "LCategory"})) return f.pick(Categories);
    if (nameIs(n, {"Structure"})) return f.pick(Structures);
    if (nameIs(n, {"Use"})) return f.pick(Uses);
    if (nameIs(n, {"Firmname"})) return f.pick(Firms);
    // Alpha fields store the area as text, for example "123.45"; other fields store it as a
    // number.
    if (nameIs(n, {"Landarea", "Buildarea", "Area", "Area1", "Area4"})) {
        if (field.kind == FieldKind::Alpha) return QString::number(d.area);
        return d.area;
    }
    if (nameIs(n, {"Landpy", "Buildpy", "Pyung"})) {
        // The value is rounded to two decimals: an area of 100 gives 100 × 121 / 400 = 30.25,
        // which stays 30.25.
        const double py = qRound(d.area * 121 / 400 * 100) / 100.0;
        if (field.kind == FieldKind::Alpha) return QString::number(py);
        return py;
    }
    return QVariant();
}

// One prepared insert per table, with every field, in the spelling of the database's store.
class Inserter
{
public:
    // Prepares the insert of every field once, so each row only binds and executes. A failed
    // prepare is remembered and reported at the first insert. The TableDef is held by reference
    // and must outlive the inserter.
    Inserter(Database &db, const TableDef &table) : m_table(table), m_query(db.connection()), m_server(db.isServer())
    {
        QStringList names;
        for (const FieldDef &field : table.fields)
            names << field.name;
        const QString insert = Sql::insertRow(table, names);
        m_prepared = m_query.prepare(m_server ? Sql::forServer(insert) : insert);
    }
    // programValues must hold one value per field in table.fields order. This is the order that
    // fieldValue's loop and documentRow both build.
    bool insert(const QVariantList &programValues, QString *error)
    {
        if (!m_prepared) {
            *error = m_query.lastError().text();
            return false;
        }
        for (int i = 0; i < m_table.fields.size(); ++i) {
            // The conversion signals failure by filling error, so error must be empty on entry.
            // The first field that fails stops the row before it is executed.
            const QVariant stored = FieldValues::toStorage(m_table.fields[i], programValues[i], error);
            if (!error->isEmpty())
                return false;
            // On a server store, the stored value goes through serverValue before binding,
            // matching the statement rewritten by forServer.
            m_query.bindValue(i, m_server ? StatementCache::serverValue(stored) : stored);
        }
        if (!m_query.exec()) {
            *error = m_query.lastError().text();
            return false;
        }
        return true;
    }

private:
    const TableDef &m_table;
    QSqlQuery m_query;
    bool m_server = false;
    bool m_prepared = false;
};

// A confirmation document or checklist row of a deal, with the fields those forms fill first.
QVariantList documentRow(const TableDef &table, const Deal &d)
{
    // Only the fields listed here are filled; every other field is added as a null value, so the
    // list still has one entry per field.
    QVariantList values;
    for (const FieldDef &field : table.fields) {
        const QString n = field.name;
        QVariant v;
        if (nameIs(n, {"Recno"})) v = d.recno;
        else if (nameIs(n, {"ContName"})) v = d.code;
        else if (nameIs(n, {"Contdate"})) v = d.date;
        else if (nameIs(n, {"Address", "F001", "F008"})) v = d.address;
        else if (nameIs(n, {"Salename", "F251"})) v = d.seller;
        else if (nameIs(n, {"Purchname", "F247", "F255"})) v = d.buyer;
        else if (nameIs(n, {"F012", "F018"})) v = QStringLiteral("성명: ") + d.owner;
        values << v;
    }
    return values;
}

}  // namespace

namespace OfficeGenerator {

// The four document inserters are made before the loop. Each is prepared once for the whole run
// and shared by all kind tables.
bool generate(Database &db, const Options &options)
{
    Faker faker(options.seed);
    // A negative value means a tenth: 1,000 contracts give 100 rows per family.
    const int perFamily = options.perFamily < 0 ? options.contracts / 10 : options.perFamily;
    // Every insert below runs inside this transaction. An early return leaves it uncommitted.
    Transaction transaction(db);
    if (!transaction.isOpen())
        return false;
    QString error;
    Inserter confirm(db, *Schema::table(QStringLiteral("confirm")));
    Inserter confirm2(db, *Schema::table(QStringLiteral("confirm2")));
    Inserter confirmX(db, *Schema::table(QStringLiteral("confirmX")));
    Inserter nconf(db, *Schema::table(QStringLiteral("Nconf")));

    for (const TableDef &table : Schema::tables()) {
        // Only numbered tables get rows; the document tables are filled only as companions of
        // these rows.
        if (!table.numbered)
            continue;
        const bool main = table.name == QLatin1String("contract");
        const int rows = main ? options.contracts : perFamily;
        bool ok = false;
        // A null maximum converts to 0, so an empty table starts at 1, and a table whose highest
        // Recno is 1,000 starts at 1,001. This lets generate add to an office that already holds
        // rows.
        const int first = db.scalar(Sql::maxRecno(table), {}, &ok).toInt() + 1;
        if (!ok)
            return false;
        Inserter rowsOf(db, table);
        for (int i = 0; i < rows; ++i) {
            // Each row gets a fresh Deal, so documents reuse the facts of the row they belong to.
            Deal deal = makeDeal(faker, options, first + i, table.familyCode);
            QVariantList values;
            for (const FieldDef &field : table.fields)
                values << fieldValue(faker, deal, table.name, field);
            if (!rowsOf.insert(values, &error))
                break;
            if (table.familyCode.isEmpty())
                continue;  // the standard contract and the mandates have no documents
            if (deal.document) {
                // Other kind tables always use confirmX. The contract table uses confirm2 or
                // confirm, depending on the offer kind.
                Inserter &documents = !main ? confirmX : TableRules::usesConfirm2(deal.offerKind) ? confirm2 : confirm;
                // This is chosen by the same rule as the inserter just above, so the row is built
                // in the field order of the table that inserter was prepared for.
                const TableDef &target = *Schema::table(!main ? QStringLiteral("confirmX")
                                                              : TableRules::usesConfirm2(deal.offerKind) ? QStringLiteral("confirm2") : QStringLiteral("confirm"));
                if (!documents.insert(documentRow(target, deal), &error))
                    break;
            }
            // The check of deal.checklist comes first, so a deal without a checklist makes no
            // insert.
            if (deal.checklist && !nconf.insert(documentRow(*Schema::table(QStringLiteral("Nconf")), deal), &error))
                break;
        }
        // A failed insert breaks out of the row loop. Its message becomes the database's error,
        // and generate returns before the commit.
        if (!error.isEmpty()) {
            db.setError(error);
            return false;
        }
    }
    return transaction.commit();
}

// BENCH_CONTRACTS matters only when no office is there yet. An existing office is reused whatever
// its size.
QString benchmarkOffice(const QString &scratch, int contracts)
{
    if (qEnvironmentVariableIsSet("BENCH_CONTRACTS"))
        contracts = qEnvironmentVariableIntValue("BENCH_CONTRACTS");
    const QString kept = qEnvironmentVariable("BENCH_OFFICE");
    QString folder = kept.isEmpty() ? scratch : kept;
    // The slash is added because the database's file name is appended directly to the folder.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (!QFile::exists(folder + Database::fileName())) {
        Database db;
        Options options;
        options.contracts = contracts;
        // qFatal ends the program, so the caller always gets a folder that holds an office.
        if (!db.open(folder) || !generate(db, options))
            qFatal("generating the office: %s", qPrintable(db.errorText()));
    }
    return folder;
}

}  // namespace OfficeGenerator
