/*
 * Reads and writes the office's single info row. Reads come through OfficeInfo's current copy,
 * while writes edit TB_Info's one row and post every given field in a single step. Field widths
 * come from the schema's definition of the info table, not from the open table.
 */
#include "settings/inforow.h"

#include "common/ui.h"
#include "data/datamodule.h"
#include "data/officeinfo.h"
#include "data/schema.h"

namespace {
// Null when there is no data module, or when TB_Info is closed or has no row, so a post never
// tries to edit an empty table.
DataTable *infoTable()
{
    TDM *dm = TDM::instance();
    if (!dm || !dm->TB_Info->isOpen() || dm->TB_Info->isEmpty())
        return nullptr;
    return dm->TB_Info;
}
}  // namespace

QVariant InfoValue(const QString &field) { return OfficeInfo::current().value(field); }

bool PostInfoValues(const QVariantMap &values)
{
    DataTable *info = infoTable();
    if (!info) {
        ui().error(QStringLiteral("등록정보 테이블이 열려 있지 않습니다."));
        return false;
    }
    bool ok = info->edit();
    // The loop stops at the first field the table refuses; later keys are not tried, and the
    // cancel below drops the ones already set.
    for (auto it = values.begin(); ok && it != values.end(); ++it)
        ok = info->setValue(it.key(), it.value());
    if (ok)
        ok = info->post();
    if (!ok) {
        // A failed post must not leave the typed values in the buffer for a later post.
        const QString reason = info->errorText();
        info->cancel();
        ui().error(reason);
    }
    return ok;
}

int InfoFieldWidth(const QString &field)
{
    const TableDef *info = Schema::table(QStringLiteral("info"));
    const FieldDef *def = info ? info->field(field) : nullptr;
    return def && def->kind == FieldKind::Alpha ? def->width : 0;
}
