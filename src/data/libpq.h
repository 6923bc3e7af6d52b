// libpq, PostgreSQL's client library, loaded when the office server is first used. Qt's
// PostgreSQL driver has loaded it by then; a desk on the data file never loads it, so its
// starts do not pay for libpq and the dozen libraries it brings (TLS, Kerberos, LDAP).
#pragma once
#include <libpq-fe.h>

namespace LibPq {

// The functions the table layer runs on the server's connection.
struct Functions
{
    decltype(&::PQclear) clear;
    decltype(&::PQcmdTuples) cmdTuples;
    decltype(&::PQconsumeInput) consumeInput;
    decltype(&::PQerrorMessage) errorMessage;
    decltype(&::PQexec) exec;
    decltype(&::PQexecPrepared) execPrepared;
    decltype(&::PQfreemem) freemem;
    decltype(&::PQftype) ftype;
    decltype(&::PQgetisnull) getisnull;
    decltype(&::PQgetlength) getlength;
    decltype(&::PQgetvalue) getvalue;
    decltype(&::PQnfields) nfields;
    decltype(&::PQntuples) ntuples;
    decltype(&::PQprepare) prepare;
    decltype(&::PQresultErrorField) resultErrorField;
    decltype(&::PQresultErrorMessage) resultErrorMessage;
    decltype(&::PQresultStatus) resultStatus;
    decltype(&::PQsocket) socket;
    decltype(&::PQstatus) status;
    decltype(&::PQtransactionStatus) transactionStatus;
    decltype(&::PQunescapeBytea) unescapeBytea;
};

// The functions, loaded on the first call; null when the library or one of them is missing.
const Functions *load();
// The loaded functions (load() has succeeded before).
const Functions &functions();

}
