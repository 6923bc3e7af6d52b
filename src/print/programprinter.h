// The printer the whole program prints on: the system's default printer, set up once by
// "프린터설정" and shared by every print of the run.
#pragma once
#include <QPrinter>

QPrinter &ProgramPrinter();
