// The registrations of the program's forms, made once at start-up.
#pragma once

class FormRegistry;

// Registers every form that the program has in `forms` (the program's ProgramForms()).
void RegisterProgramForms(FormRegistry &forms);
