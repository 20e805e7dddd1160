/*
 * Declares the libpq functions of the data layer in core::db::pq, each tied to the shared library
 * behind library(). Callers write pq::PQexec and the like, while types and constants such as
 * PGresult and PGRES_TUPLES_OK come straight from libpq-fe.h.
 */
#pragma once

#include "core/app/SharedLibrary.h"

#include <libpq-fe.h>

// libpq's functions the data layer calls, opened with the first PostgreSQL
// connection (an embedded database never loads the client library).
namespace core::db::pq {

// Defined in LibPq.cpp, so that the whole program shares one handle.
SharedLibrary &library();

// A further libpq function needs its own entry here before it can be called through pq::. Each
// entry names the accessor of the library first.
VELMARIS_LIBRARY_FUNCTION(library, PQclear, PQclear)
VELMARIS_LIBRARY_FUNCTION(library, PQcmdTuples, PQcmdTuples)
VELMARIS_LIBRARY_FUNCTION(library, PQerrorMessage, PQerrorMessage)
VELMARIS_LIBRARY_FUNCTION(library, PQexec, PQexec)
VELMARIS_LIBRARY_FUNCTION(library, PQexecParams, PQexecParams)
VELMARIS_LIBRARY_FUNCTION(library, PQexecPrepared, PQexecPrepared)
VELMARIS_LIBRARY_FUNCTION(library, PQfname, PQfname)
VELMARIS_LIBRARY_FUNCTION(library, PQfreemem, PQfreemem)
VELMARIS_LIBRARY_FUNCTION(library, PQftable, PQftable)
VELMARIS_LIBRARY_FUNCTION(library, PQftablecol, PQftablecol)
VELMARIS_LIBRARY_FUNCTION(library, PQftype, PQftype)
VELMARIS_LIBRARY_FUNCTION(library, PQgetisnull, PQgetisnull)
VELMARIS_LIBRARY_FUNCTION(library, PQgetlength, PQgetlength)
VELMARIS_LIBRARY_FUNCTION(library, PQgetvalue, PQgetvalue)
VELMARIS_LIBRARY_FUNCTION(library, PQnfields, PQnfields)
VELMARIS_LIBRARY_FUNCTION(library, PQntuples, PQntuples)
VELMARIS_LIBRARY_FUNCTION(library, PQprepare, PQprepare)
VELMARIS_LIBRARY_FUNCTION(library, PQresultErrorField, PQresultErrorField)
VELMARIS_LIBRARY_FUNCTION(library, PQresultErrorMessage, PQresultErrorMessage)
VELMARIS_LIBRARY_FUNCTION(library, PQresultStatus, PQresultStatus)
VELMARIS_LIBRARY_FUNCTION(library, PQstatus, PQstatus)
VELMARIS_LIBRARY_FUNCTION(library, PQtransactionStatus, PQtransactionStatus)
VELMARIS_LIBRARY_FUNCTION(library, PQunescapeBytea, PQunescapeBytea)

} // namespace core::db::pq
