/*
 * Holds the usage text and the check that decides whether the arguments take one of the accepted
 * forms. The check only counts and places arguments. Table names, record numbers, folders and the
 * server string pass through unexamined.
 */
#include "app/commandline.h"

#include "data/contractfamily.h"

QString CommandLineUsage()
{
    // The example editor name and the table words are spliced in from functions of their own, so
    // the text follows them.
    return QStringLiteral("사용법:\n"
                          "  davivedo                                       프로그램을 엽니다\n"
                          "  davivedo --backup                              자료를 보관합니다(창 없이)\n"
                          "  davivedo --print <테이블> <Recno>              저장된 계약서를 출력합니다\n"
                          "  davivedo --edit <테이블> <Recno>               저장된 계약서의 편집 화면을 엽니다\n"
                          "  davivedo --edit <테이블> new <편집화면>        새 계약서의 편집 화면을 엽니다(예: ")
           + ExampleEditorForm()
           + QStringLiteral(")\n"
                            "  davivedo --copy-data-to \"host=…;dbname=…;user=…\"  자료파일을 사무실 서버로 옮깁니다\n"
                            "  --print-to-pdf <폴더>                          출력을 프린터 대신 그 폴더의 PDF 파일로 만듭니다\n"
                            "<테이블>: ")
           + FamilyTableWords() + QStringLiteral(" 등");
}

bool IsKnownCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return true;
    // Only --backup by itself is accepted; with anything beside it the loop below refuses it,
    // since --backup is none of its options.
    if (arguments == QStringList{QStringLiteral("--backup")})
        return true;
    if (arguments.size() == 2 && arguments.first() == QLatin1String("--copy-data-to"))
        return true;
    bool printing = false;
    bool editing = false;
    bool toPdf = false;
    // Each option consumes itself and its values and may appear once. For example, --print-to-pdf
    // out --edit T new F moves at from 0 to 2 to 6 and is accepted. --edit T new is refused, and
    // --print-to-pdf out alone is accepted.
    for (qsizetype at = 0; at < arguments.size();) {
        const QString &option = arguments.at(at);
        const qsizetype left = arguments.size() - at - 1;
        if (option == QLatin1String("--print-to-pdf") && !toPdf && left >= 1) {
            toPdf = true;
            at += 2;
        } else if (option == QLatin1String("--print") && !printing && !editing && left >= 2) {
            printing = true;
            at += 3;
        } else if (option == QLatin1String("--edit") && !printing && !editing && left >= 2) {
            editing = true;
            const bool fresh = arguments.at(at + 2) == QLatin1String("new");
            if (fresh && left < 3)
                return false;
            at += fresh ? 4 : 3;
        } else {
            return false;
        }
    }
    return true;
}
