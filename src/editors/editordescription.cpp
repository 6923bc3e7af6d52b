#include "editors/editordescription.h"

int EditorDescription::indexOf(const QString &control) const
{
    for (int i = 0; i < inputs.size(); ++i)
        if (inputs[i].control == control)
            return i;
    return -1;
}

const InputDef *EditorDescription::input(const QString &control) const
{
    const int i = indexOf(control);
    return i < 0 ? nullptr : &inputs[i];
}

const InputDef *EditorDescription::inputForField(const QString &field) const
{
    for (const InputDef &in : inputs)
        if (in.saved && in.kind != InputKind::Office && in.field.compare(field, Qt::CaseInsensitive) == 0)
            return &in;
    return nullptr;
}
