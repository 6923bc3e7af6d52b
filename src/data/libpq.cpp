/*
 * Loads libpq at run time with dlopen and fills one Functions table through dlsym, so the program
 * itself does not link libpq. load() runs loadOnce() once, through a function-local static, and
 * every later call returns that same pointer. The pointer is null when the library or any symbol
 * was missing. functions() dereferences it, so it may only be called after a load() that returned
 * non-null.
 */
#include "data/libpq.h"

#include <dlfcn.h>

namespace LibPq {

namespace {

template <typename Function>
bool resolve(void *library, const char *name, Function *function)
{
    *function = reinterpret_cast<Function>(dlsym(library, name));
    return *function != nullptr;
}

const Functions *loadOnce()
{
    static Functions loaded;
    // RTLD_NOLOAD first takes a copy already in the process without loading another. The library
    // is opened fresh only when none is there.
    void *library = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        library = dlopen("libpq.so.5", RTLD_NOW);
    if (!library)
        return nullptr;
    Functions &f = loaded;
    // The && chain stops at the first missing symbol and leaves the later members unset. The table
    // is then never handed out, because all is false.
    const bool all = resolve(library, "PQclear", &f.clear) && resolve(library, "PQcmdTuples", &f.cmdTuples)
                     && resolve(library, "PQconsumeInput", &f.consumeInput)
                     && resolve(library, "PQerrorMessage", &f.errorMessage) && resolve(library, "PQexec", &f.exec)
                     && resolve(library, "PQexecPrepared", &f.execPrepared) && resolve(library, "PQfreemem", &f.freemem)
                     && resolve(library, "PQftype", &f.ftype) && resolve(library, "PQgetisnull", &f.getisnull)
                     && resolve(library, "PQgetlength", &f.getlength) && resolve(library, "PQgetvalue", &f.getvalue)
                     && resolve(library, "PQnfields", &f.nfields) && resolve(library, "PQntuples", &f.ntuples)
                     && resolve(library, "PQprepare", &f.prepare)
                     && resolve(library, "PQresultErrorField", &f.resultErrorField)
                     && resolve(library, "PQresultErrorMessage", &f.resultErrorMessage)
                     && resolve(library, "PQresultStatus", &f.resultStatus) && resolve(library, "PQsocket", &f.socket)
                     && resolve(library, "PQstatus", &f.status)
                     && resolve(library, "PQtransactionStatus", &f.transactionStatus)
                     && resolve(library, "PQunescapeBytea", &f.unescapeBytea);
    return all ? &loaded : nullptr;
}

}  // namespace

const Functions *load()
{
    static const Functions *const loaded = loadOnce();
    return loaded;
}

const Functions &functions() { return *load(); }

}
