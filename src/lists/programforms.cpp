// The forms of the other parts of the program that the lists hand their rows to. A part that is
// built registers its forms here; the list buttons of forms not registered stay disabled.
#include "lists/documentsink.h"

void RegisterProgramForms(FormRegistry &forms)
{
    Q_UNUSED(forms);
}
