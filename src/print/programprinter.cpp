#include "print/programprinter.h"

QPrinter &ProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    return printer;
}
