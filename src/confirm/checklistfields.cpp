// The checklist's field table; see checklistfields.h.
#include "confirm/checklistfields.h"

#include <algorithm>

namespace Checklist {

namespace {

// Fields of the checklist record, by number ranges in writing order.
const QList<std::pair<int, int>> RecordRanges{{4, 5},     {12, 46},   {101, 162}, {201, 249},
                                              {256, 256}, {300, 305}, {309, 314}};
// The owner lines stay with their contract: the paste does not bring them.
const QList<int> OwnerLines{12, 13, 18, 19, 24, 27};

// Writes the table in the order of the form: a heading sets the section or group of the rows
// that follow, row() starts a row, the entry calls add to the row.
class TableWriter
{
public:
    // The entries built so far, in the order of the calls; buildTable moves them out when the form
    // is done.
    QList<Field> fields;

    // Starting a page clears section and group, so the new page does not carry over the headings
    // of the page before it.
    TableWriter &page(int p) { m_page = p; m_section.clear(); m_group.clear(); return *this; }
    TableWriter &section(const QString &s) { m_section = s; m_group.clear(); return *this; }
    TableWriter &group(const QString &g) { m_group = g; return *this; }
    // The next entry starts a new row; base() then sets the place to SameLine for the entries that
    // follow it.
    TableWriter &row(const QString &label) { m_row = label; m_place = Place::NewRow; return *this; }
    // The next entry continues the row on a further line.
    TableWriter &nextLine() { m_place = Place::NextLine; return *this; }

    TableWriter &text(int n, const QString &label = {}, const QString &after = {})
    {
        return add(n, Kind::Text, Widget::Line, label, after);
    }
    // Several text lines of one row (owner lines, remarks of taxes).
    TableWriter &lines(std::initializer_list<int> ns)
    {
        // The first number takes the row's current place and each later one goes on a further
        // line: lines({18, 19, 24}) gives F018 as NewRow, then F019 and F024 as NextLine.
        bool first = true;
        for (int n : ns) {
            if (!first)
                nextLine();
            text(n);
            first = false;
        }
        return *this;
    }
    TableWriter &number(int n, int decimals, const QString &label = {}, const QString &after = {})
    {
        add(n, Kind::Number, Widget::Number, label, after);
        // add() knows nothing of decimals, so they are set on the entry it has just pushed.
        fields.last().decimals = decimals;
        return *this;
    }
    TableWriter &radio(int n, QList<Option> options)
    {
        add(n, Kind::Code, Widget::Radio, {}, {});
        fields.last().options = std::move(options);
        fields.last().print = Print::Boxes;
        return *this;
    }
    TableWriter &check(int n, const QString &text, const QString &printText = {}, const QString &detailPrint = {})
    {
        add(n, Kind::Code, Widget::Check, {}, {});
        // A check is a code field with a single option, code 1, which carries the box's text and
        // its optional print texts.
        fields.last().options = {Option{1, text, printText, detailPrint}};
        fields.last().print = Print::Boxes;
        return *this;
    }
    // A detail entry of the field before it (or of `of`), inside option `code`.
    TableWriter &detail(int n, Kind kind, int code, const QString &label = {}, int of = 0)
    {
        // Without `of`, the owner is the latest main field: not a remark, not a detail, and
        // passing isF(). So .radio(105, ...).detail(125, ...) makes F125 a detail of F105.
        const QString owner = of ? FieldName(of) : lastMain();
        if (kind == Kind::Number)
            number(n, 0, label);
        else
            text(n, label);
        Field &f = fields.last();
        // A detail always stays on its owner's line, whatever place base() gave it.
        f.place = Place::SameLine;
        f.detailOf = owner;
        f.detailCode = code;
        f.print = Print::InDetail;
        // This stays set for details; the last pass of buildTable clears it only for number fields
        // that are not details.
        f.blankZero = true;
        return *this;
    }
    TableWriter &remark(int n)
    {
        add(n, Kind::Text, Widget::Line, {}, {});
        // RowsOfPage gathers remark entries apart from the lines, into the row's remarks.
        fields.last().remark = true;
        return *this;
    }
    TableWriter &date(const QString &label)
    {
        Field f = base();
        // Every date entry gets the same name, Contdate, and no number.
        f.name = QStringLiteral("Contdate");
        f.kind = Kind::Date;
        f.widget = Widget::Date;
        f.label = label;
        push(f);
        return *this;
    }
    TableWriter &office(const QString &infoField, const QString &label)
    {
        Field f = base();
        // The name is a field of the office information rather than an F field, and the entry is
        // shown read-only.
        f.name = infoField;
        f.kind = Kind::Office;
        f.widget = Widget::ReadOnly;
        f.label = label;
        push(f);
        return *this;
    }
    TableWriter &note(const QString &text)
    {
        Field f = base();
        f.kind = Kind::Note;
        f.widget = Widget::Label;
        // A note is fixed text held in its label; it has no name, so FieldNamed never finds it.
        f.label = text;
        push(f);
        return *this;
    }
    TableWriter &hidden(int n, Kind kind)
    {
        // A plain Field rather than base(): it gets no page, section or row and leaves the
        // writer's place unchanged. RowsOfPage skips it because of its Hidden widget.
        Field f;
        f.number = n;
        f.name = FieldName(n);
        f.kind = kind;
        f.widget = Widget::Hidden;
        f.print = Print::Not;
        fields << f;
        return *this;
    }
    // The next entry stays on the line of the one before it.
    TableWriter &join() { m_place = Place::SameLine; return *this; }

private:
    // Copies the current headings and place into the new entry, then switches the place to
    // SameLine for the next one.
    Field base()
    {
        Field f;
        f.page = m_page;
        f.section = m_section;
        f.group = m_group;
        f.row = m_row;
        f.place = m_place;
        // Entries after the first of a row go on the same line unless told otherwise.
        m_place = Place::SameLine;
        return f;
    }
    void push(const Field &f) { fields << f; }
    TableWriter &add(int n, Kind kind, Widget widget, const QString &label, const QString &after)
    {
        Field f = base();
        f.number = n;
        f.name = FieldName(n);
        f.kind = kind;
        f.widget = widget;
        f.label = label;
        f.after = after;
        push(f);
        return *this;
    }
    // Searches backward from the newest entry; answers an empty name when no main field has been
    // written yet.
    QString lastMain() const
    {
        for (auto it = fields.crbegin(); it != fields.crend(); ++it)
            if (!it->remark && it->detailOf.isEmpty() && it->isF())
                return it->name;
        return {};
    }

    int m_page = 0;
    QString m_section, m_group, m_row;
    Place m_place = Place::NewRow;
};

// Turns UTF-8 literals into options whose print and detail texts are empty.
QList<Option> codes(std::initializer_list<std::pair<int, const char *>> list)
{
    QList<Option> out;
    for (const auto &[code, text] : list)
        out << Option{code, QString::fromUtf8(text), {}, {}};
    return out;
}

QList<Field> buildTable()
{
    TableWriter t;
    // Option lists shared by several rows below.
    const QList<Option> wall = codes({{1, "깨끗함"}, {2, "보통임"}, {3, "도색 필요"}, {4, "해당없음"}});
    const QList<Option> drain = codes({{1, "양호"}, {2, "보통"}, {3, "불량"}});
    const QList<Option> noise = codes({{1, "미미함"}, {2, "보통임"}, {3, "심한편임"}});
    const QList<Option> ease = codes({{1, "용이함"}, {2, "불편함"}});
    const QList<Option> yesNo = codes({{1, "있음"}, {2, "없음"}});

    // Page 1: the object, the rights and the public-law particulars.
    t.page(1).section(QStringLiteral("① 대상물의\n표시")).group(QStringLiteral("토  지"));
    t.row(QStringLiteral("소재지")).text(8);
    t.row(QStringLiteral("면  적")).text(309);
    t.row(QStringLiteral("지  목")).text(11);
    t.group(QStringLiteral("건  물"));
    t.row(QStringLiteral("소재지")).text(1);
    t.row(QStringLiteral("면  적")).text(311);
    t.row(QStringLiteral("방  향")).text(4);
    t.row(QStringLiteral("건축년도")).text(5);
    t.row(QStringLiteral("구  조")).text(6);
    t.row(QStringLiteral("용  도")).text(7);

    t.section(QStringLiteral("② 권리관계")).group(QStringLiteral("등기부\n기재사항\n(토지)"));
    t.row(QStringLiteral("소유권에 관한 사항")).lines({18, 19, 24});
    t.row(QStringLiteral("소유권 이외의 권리사항")).lines({21, 22, 23});
    t.group(QStringLiteral("등기부\n기재사항\n(건물)"));
    t.row(QStringLiteral("소유권에 관한 사항")).lines({12, 13, 27});
    t.row(QStringLiteral("소유권 이외의 권리사항")).lines({15, 16, 17});
    t.group(QStringLiteral("실제\n권리관계"));
    t.row(QStringLiteral("토  지")).lines({14, 28, 29});
    t.row(QStringLiteral("건  물")).lines({20, 25, 26});

    t.section(QStringLiteral("③ 기타 공시되지 아니\n한 중요시설·물건\n의 소유에 관한사항"));
    t.row(QString()).lines({30, 31, 32});

    t.section(QStringLiteral("④ 국토이용·도시계획\n및\n건축에 관한사항"));
    t.row(QStringLiteral("용도  지역")).text(33);
    t.row(QStringLiteral("지구·구역")).text(34);
    t.row(QStringLiteral("건 폐 율")).number(35, 2, {}, QStringLiteral("％"));
    t.row(QStringLiteral("용 적 율")).number(36, 2, {}, QStringLiteral("％"));
    t.row(QStringLiteral("도시  계획\n시      설")).lines({37, 38});
    t.row(QStringLiteral("거래규제\n사    항")).lines({39, 40});
    t.row(QStringLiteral("도시개발사업")).text(41);
    t.row(QStringLiteral("국토이용개발\n계획수립여부")).lines({42, 43});
    t.row(QStringLiteral("기    타\n이용제한\n사    항")).lines({44, 45, 46});

    // Page 2: the state of the building and its surroundings, with remarks on the right.
    t.page(2).section(QStringLiteral("⑤ 시설물의\n상태")).group(QStringLiteral("벽  면"));
    // A remark on the same row goes into the row's remarks, which are kept apart from its lines.
    t.row(QStringLiteral("균열부분")).radio(101, yesNo).remark(131);
    t.row(QStringLiteral("누    수")).radio(162, yesNo).remark(132);
    t.row(QStringLiteral("외    벽")).radio(102, wall).remark(133);
    t.row(QStringLiteral("내    벽")).radio(103, wall).remark(134);
    t.row(QStringLiteral("도    배"))
        .radio(104, codes({{1, "깨끗함"}, {2, "보통임"}, {3, "도배 필요"}, {4, "해당없음"}}))
        .remark(135);
    t.group(QStringLiteral("수  도"));
    // Option 2's last text holds {F125}, the name of the detail entry written right after it.
    t.row(QStringLiteral("파손여부"))
        .radio(105, {Option{1, QStringLiteral("없음"), {}, {}},
                     Option{2, QStringLiteral("있음(       )개"), QStringLiteral("있음"), QStringLiteral("있음( {F125} )개")}})
        .detail(125, Kind::Number, 2)
        .remark(136);
    t.row(QStringLiteral("수    량"))
        .radio(106, {Option{1, QStringLiteral("정상적임"), {}, {}},
                     Option{2, QStringLiteral("부족함(부족한부분:                      )"), QStringLiteral("부족함"),
                            QStringLiteral("부족(부족한부분: {F126})")}})
        .detail(126, Kind::Text, 2)
        .remark(137).nextLine().remark(138);
    t.group(QString());
    t.row(QStringLiteral("전    기"))
        .radio(107, {Option{1, QStringLiteral("정상"), {}, {}},
                     Option{2, QStringLiteral("교체요함(교체할부분:                              )"), QStringLiteral("교체요함"),
                            QStringLiteral("교체(교체할부분: {F127})")}})
        .detail(127, Kind::Text, 2)
        .remark(139).nextLine().remark(140);
    t.group(QStringLiteral("소  방"));
    t.row(QStringLiteral("소 화 전"))
        .radio(108, {Option{1, QStringLiteral("있음"), {}, QStringLiteral("*소화전이있는위치: {F305:trim}")},
                     Option{2, QStringLiteral("없음"), {}, {}}})
        .detail(305, Kind::Text, 1, QStringLiteral("*소화전이 있는 위치:"))
        .remark(141).nextLine().remark(142);
    t.row(QStringLiteral("기    타"))
        .check(109, QStringLiteral("소화기(  )개"), QStringLiteral("소화기"), QStringLiteral("있음( {F128} )개"))
        .detail(128, Kind::Number, 1)
        .check(300, QStringLiteral("비상사다리"))
        .check(301, QStringLiteral("비상벨"))
        .remark(143);

    t.section(QStringLiteral("⑥ 설비의\n상태")).group(QStringLiteral("난  방"));
    t.row(QStringLiteral("공급방식")).radio(110, codes({{1, "중앙공급"}, {2, "개별공급"}})).remark(144);
    // The options are listed out of code order, so the form shows codes 1, 4, 2, 5, 3, while
    // printOptions sorts them to 1, 2, 3, 4, 5.
    t.row(QStringLiteral("종    류"))
        .radio(111, codes({{1, "도시가스"}, {4, "연탄"}, {2, "기름"}, {5, "기타"}, {3, "프로판가스"}}))
        .remark(145).nextLine().remark(146);
    t.row(QStringLiteral("시설작동\n상     태")).radio(112, codes({{1, "정상"}, {2, "수선요함"}})).remark(147);
    t.group(QString());
    t.row(QStringLiteral("승 강 기")).radio(113, codes({{1, "양호"}, {2, "불량"}, {3, "없음"}})).remark(148);
    t.group(QStringLiteral("배    수"));
    t.row(QStringLiteral("주  방")).radio(114, drain).remark(149);
    t.row(QStringLiteral("욕  실")).radio(115, drain).remark(150);
    t.row(QStringLiteral("베란다")).radio(116, drain).remark(151);
    t.row(QStringLiteral("지하실")).radio(117, drain).remark(152);
    t.group(QString());
    t.row(QStringLiteral("오·\n폐수처리")).radio(118, drain).remark(153);
    t.row(QStringLiteral("쓰레기처리")).radio(119, drain).remark(154);

    t.section(QStringLiteral("⑦ 환경조건"));
    t.row(QStringLiteral("일 조 량"))
        .radio(120, {Option{1, QStringLiteral("풍부함"), {}, {}},
                     Option{3, QStringLiteral("풍부하지못함(이유:"), QStringLiteral("풍부하지못함"),
                            QStringLiteral("풍부하지못한 이유: {F129}")},
                     Option{2, QStringLiteral("보통"), {}, {}}})
        .detail(129, Kind::Text, 3)
        .remark(155).nextLine().remark(156);
    t.row(QStringLiteral("소    음")).radio(121, noise).remark(157);
    t.row(QStringLiteral("진    동")).radio(122, noise).remark(158);
    t.row(QStringLiteral("혐오시설\n(반경1km이내)"))
        .radio(123, {Option{1, QStringLiteral("없음"), {}, {}},
                     Option{2, QStringLiteral("있음(종류:                                       )"), QStringLiteral("있음"),
                            QStringLiteral("있음(종류: {F130})")}})
        .detail(130, Kind::Text, 2)
        .remark(159).nextLine().remark(160);
    t.row(QStringLiteral("경    관")).radio(124, codes({{1, "양호함"}, {2, "보통임"}, {3, "불량함"}})).remark(161);

    // Page 3: location, management, taxes, the statements and the parties.
    t.page(3).section(QStringLiteral("⑧ 입지조건")).group(QStringLiteral("도    로"));
    t.row(QStringLiteral("종    류"))
        .number(201, 2, QStringLiteral("("), QStringLiteral(")m 접근도로,"))
        .number(202, 2, QStringLiteral("("), QStringLiteral(")m 이면도로"))
        .remark(230);
    t.row(QStringLiteral("접 근 성")).radio(203, ease).remark(231);
    t.group(QStringLiteral("대중교통"));
    t.row(QStringLiteral("버    스"))
        .text(204, {}, QStringLiteral("정류장"))
        .number(205, 0, QStringLiteral("소요시간:"), QStringLiteral("분"))
        .remark(232);
    t.row(QStringLiteral("지 하 철"))
        .text(206, {}, QStringLiteral("역"))
        .number(207, 0, QStringLiteral("소요시간:"), QStringLiteral("분"))
        .remark(233);
    t.row(QStringLiteral("기    타")).text(208).remark(234);
    t.group(QString());
    t.row(QStringLiteral("주 차 장"))
        .radio(209, codes({{1, "없음"}, {3, "전용주차시설"}, {2, "공동주차시설"}, {4, "기타"}}))
        .remark(235).nextLine().remark(236);
    t.group(QStringLiteral("교육시설"));
    const std::tuple<const char *, int, int, int> schools[] = {
        {"초등학교", 210, 211, 237}, {"중 학 교", 212, 213, 238}, {"고등학교", 214, 215, 239}};
    // Three rows of the same shape: school name, minutes and remark, with their field numbers
    // taken from the table above.
    for (const auto &[label, name, minutes, remark] : schools)
        t.row(QString::fromUtf8(label))
            .text(name, {}, QStringLiteral("학교"))
            .number(minutes, 0, QStringLiteral("소요시간:"), QStringLiteral("분"))
            .remark(remark);
    t.group(QStringLiteral("공공시설"));
    t.row(QStringLiteral("관 공 서"))
        .text(216, {}, QStringLiteral("구청"))
        .text(217, {}, QStringLiteral("동사무소"))
        .remark(240);
    t.row(QStringLiteral("종    류\n기타:")).text(218).remark(241);
    t.row(QStringLiteral("접 근 성")).radio(219, ease).remark(242);
    t.group(QString());
    // Two lines in one row, each a text and a number, and two remark lines on the right.
    t.row(QStringLiteral("판매  및\n의료시설"))
        .text(220, QStringLiteral("백화점및할인매장:"), QStringLiteral("소요시간"))
        .number(221, 0, {}, QStringLiteral("분"))
        .nextLine()
        .text(222, QStringLiteral("종합 의료 시설  :"), QStringLiteral("소요시간"))
        .number(223, 0, {}, QStringLiteral("분"))
        .remark(243).nextLine().remark(244);
    t.section(QStringLiteral("⑨ 관리에\n관한사항"));
    t.row(QStringLiteral("경 비 실")).radio(224, yesNo).remark(245);
    t.row(QStringLiteral("관리주체")).radio(225, codes({{1, "위탁관리"}, {2, "자치관리"}, {3, "기타"}})).remark(246);
    t.section(QStringLiteral("⑩ 조세에 관한 사항"));
    t.row(QString()).lines({226, 227, 228});
    t.section(QStringLiteral("⑪ 대상물건의 상태에\n관한 자료요구사항"));
    t.row(QString()).text(229);

    t.section(QString());
    // A section with an empty heading, holding the two note lines and the date on a third line.
    t.row(QString())
        .note(QStringLiteral("부동산중개업법 제17조 및 동법 시행령 제22조의 규정에 의하여 위 중개대상물에 대하여 확인·설명을하고, 그"))
        .nextLine().note(QStringLiteral("서면을, 거래당사자 쌍방에게 교부합니다."))
        .nextLine().date(QString());
    t.section(QStringLiteral("중 개\n업 자"));
    // The broker's details are read from the office information, not typed into the checklist.
    t.row(QStringLiteral("성    명")).office(QStringLiteral("Brokername"), QString());
    t.row(QStringLiteral("사무소명칭")).office(QStringLiteral("Brokerfirm"), QString());
    t.row(QStringLiteral("등록번호")).office(QStringLiteral("Permnum"), QString());
    t.row(QStringLiteral("전화번호")).office(QStringLiteral("Brokertel"), QString());
    t.row(QStringLiteral("소 재 지")).office(QStringLiteral("Brokeraddr"), QString());
    t.section(QStringLiteral("소 속\n공 인\n중개사"));
    t.row(QStringLiteral("성   명")).text(256);
    t.section(QString());
    t.row(QString())
        .note(QStringLiteral("부동산중개업법 제17조 및 동법 시행령 제22조의 규정에 의하여 위 중개대상물에 대하여 중개업자가 작성·교부한"))
        .nextLine().note(QStringLiteral("중개대상물확인·설명서를 수령합니다."))
        .nextLine().date(QString());
    t.section(QStringLiteral("권리이전\n의 뢰 인"));
    // nextLine() called on its own still applies to the next entry, so the address and the ID
    // number continue this same row on lines of their own.
    t.row(QString()).text(251, QStringLiteral("성   명:")).text(250, QStringLiteral("전화번호:"));
    t.nextLine().text(248, QStringLiteral("주   소:"));
    t.nextLine().text(249, QStringLiteral("주민등록번호/외국인등록번호:"));
    t.section(QStringLiteral("권리취득\n의 뢰 인"));
    t.row(QString()).text(255, QStringLiteral("성   명:")).text(254, QStringLiteral("전화번호:"));
    t.nextLine().text(252, QStringLiteral("주   소:"));
    t.nextLine().text(253, QStringLiteral("주민등록번호/외국인등록번호:"));

    // Kept with the row and its record, neither shown nor printed.
    t.hidden(247, Kind::Text).hidden(302, Kind::Code);
    for (int n : {303, 304, 310, 312, 313, 314})
        t.hidden(n, Kind::Text);

    QList<Field> fields = std::move(t.fields);
    // Only numbered fields are marked; dates, notes and office entries keep their default flags.
    for (Field &f : fields) {
        if (!f.isF())
            continue;
        // By the number ranges: F035 (12–46) and F247 (201–249) are in the record, while F008 and
        // F250 fall outside every range.
        f.inRecord = std::any_of(RecordRanges.begin(), RecordRanges.end(),
                                 [&](const auto &r) { return f.number >= r.first && f.number <= r.second; });
        // For example, F012 is in the record but is an owner line, so it is not pasted; F021 is
        // both in the record and pasted.
        f.pasted = f.inRecord && !OwnerLines.contains(f.number);
        // Main number fields such as F035 keep a zero; only the details left blankZero set.
        if (f.kind == Kind::Number && f.detailOf.isEmpty())
            f.blankZero = false;
    }
    // The second date of page 3 shows the same field; on the form it is one edit.
    return fields;
}
}  // namespace

QString FieldName(int number)
{
    // Pads the number to three digits with zeros: 8 gives "F008" and 305 gives "F305".
    return QStringLiteral("F%1").arg(number, 3, 10, QLatin1Char('0'));
}

const Option *Field::option(int code) const
{
    // A linear search; answers nullptr when no option has that code.
    for (const Option &o : options)
        if (o.code == code)
            return &o;
    return nullptr;
}

QList<Option> Field::printOptions() const
{
    QList<Option> out = options;
    // Sorts a copy, so the options keep the order in which the form shows them.
    std::sort(out.begin(), out.end(), [](const Option &a, const Option &b) { return a.code < b.code; });
    return out;
}

const QList<Field> &Fields()
{
    // Built once, on the first call; the table never changes afterwards, so the Field pointers
    // handed out by the functions below stay valid for the run.
    static const QList<Field> table = buildTable();
    return table;
}

const Field *FieldNamed(const QString &name)
{
    for (const Field &f : Fields())
        if (!f.name.isEmpty() && f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QList<const Field *> RowFields()
{
    QList<const Field *> out;
    for (const Field &f : Fields())
        if (f.isF())
            out << &f;
    // Sorted by number, so RecordKeys and PastedKeys come in numeric order rather than in the
    // order of the form.
    std::sort(out.begin(), out.end(), [](const Field *a, const Field *b) { return a->number < b->number; });
    return out;
}

QStringList RecordKeys()
{
    QStringList keys;
    for (const Field *f : RowFields())
        if (f->inRecord)
            keys << f->name;
    return keys;
}

QStringList PastedKeys()
{
    QStringList keys;
    for (const Field *f : RowFields())
        if (f->pasted)
            keys << f->name;
    return keys;
}

QList<const Field *> DetailsOf(const QString &name)
{
    QList<const Field *> out;
    // In form order. An empty name matches every field that is not a detail.
    for (const Field &f : Fields())
        if (f.detailOf == name)
            out << &f;
    return out;
}

QList<Row> RowsOfPage(int page)
{
    QList<Row> rows;
    for (const Field &f : Fields()) {
        // Entries of other pages and hidden entries are skipped.
        if (f.page != page || f.widget == Widget::Hidden)
            continue;
        // A new row opens on a NewRow entry, or on the first entry of the page whatever its place.
        if (f.place == Place::NewRow || rows.isEmpty()) {
            rows << Row{f.section, f.group, f.row, {}, {}};
            if (!f.remark)
                rows.last().lines << QList<const Field *>{};
        }
        Row &row = rows.last();
        // Remarks go into the row's remarks whatever their place.
        if (f.remark) {
            row.remarks << &f;
            continue;
        }
        // Trace of row 수량: F106 opens the row with the line [F106], SameLine F126 gives [F106,
        // F126], and F137 and F138 both become remarks.
        if (f.place == Place::NextLine || row.lines.isEmpty())
            row.lines << QList<const Field *>{};
        row.lines.last() << &f;
    }
    return rows;
}

QStringList TabCaptions()
{
    // One caption for each of the three pages, then one for the instructions.
    return {QStringLiteral("확인설명서(제1쪽)"), QStringLiteral("(제 2 쪽)"), QStringLiteral("(제 3 쪽)"),
            QStringLiteral("기재요령(제4쪽)")};
}

QString InstructionHeading()
{
    return QStringLiteral("기 재 요 령");
}

QStringList InstructionLines()
{
    return {
        QStringLiteral("①번은 등기부등본 및 토지·건축물관리대장등본을 확인하여 기재합니다."),
        QStringLiteral("②번의 등기부기재사항은 등기부등본을 확인하여 기재하고, 실제권리관계는  매도(임대)의뢰인이"),
        QStringLiteral("  고지한 실제권리관계에 관한 사항을 기재합니다."),
        QStringLiteral("③번은 기타 공부상 공시되지 아니한 중요시설·물건에 관하여 매도(임대)의뢰인이 고지한 소유에"),
        QStringLiteral("  관한 사항을 기재합니다."),
        QStringLiteral("④번은 토지이용계획확인원, 건축물관리대장등본 등 공부기재사항인 공적인 사항을 기재합니다."),
        QStringLiteral("⑤ ∼ ⑨ 번은 중개대상물에 대하여 중개업자가 조사하거나 매도(임대)의뢰인 또는 관리사무소 등에"),
        QStringLiteral("  확인하여  기재하며, 우측 여백란은 특기사항이 있을 경우 기재합니다."),
        QStringLiteral("⑩번은 중개대상물에 대한 권리를 취득함에 따라 부담하여야 할 조세에 관한 개략적인 사항을"),
        QStringLiteral("  기재합니다."),
        QStringLiteral("⑪번은부동산중개업자가 중개대상물 확인 또는 설명에 필요하여 매도(임대) 의뢰인에게 "),
        QStringLiteral("  ⑤ ∼ ⑦번 항목중 해당사항에 관한 자료를 요구하였으나 불응한 경우 그러한 사실을 매수(임차)"),
        QStringLiteral("  의뢰인에게 설명하고 본 난에 자료요구및 블응사실을 기재합니다."),
    };
}

}  // namespace Checklist
