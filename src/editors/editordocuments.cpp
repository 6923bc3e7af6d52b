/*
 * Holds the program's one shared set of document routines, made on first call.
 */
#include "editors/editordocuments.h"

EditorDocuments &ContractDocuments()
{
    static EditorDocuments documents;
    return documents;
}
