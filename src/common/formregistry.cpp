/*
 * Forwards each call to the routine registered under the given name. An unregistered form, chooser
 * or checklist record answers false or nothing, or does nothing, so calling without the matching
 * can-check is harmless.
 */
#include "common/formregistry.h"

bool FormRegistry::print(const QString &form, const QString &table, int recno)
{
    const auto routine = m_print.value(form);
    return routine && routine(table, recno);
}

void FormRegistry::open(const QString &form, const QString &table, int recno)
{
    if (const auto routine = m_open.value(form))
        routine(table, recno);
}

std::optional<KindChoice> FormRegistry::choose(const QString &chooser)
{
    const auto routine = m_choose.value(chooser);
    return routine ? routine() : std::nullopt;
}

bool FormRegistry::saveChecklist(const QString &table, int recno)
{
    return m_checklist && m_checklist(table, recno);
}

// A single registry shared by the whole process, built on the first call.
FormRegistry &ProgramForms()
{
    static FormRegistry forms;
    return forms;
}
