#include "core/startup/LaterIndexPass.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/schema/DdlWriter.h"
#include "core/schema/LaterIndexes.h"
#include "core/schema/tables/SchemaTables.h"

namespace core::startup {

LaterIndexPass::LaterIndexPass(const db::ConnectionParams &params)
{
    if (!schema::DdlWriter::create(params.backend)->makesPlainIndexesLater())
        return;
    m_thread = std::thread([params] {
        try {
            db::Connection own(QStringLiteral("NxDbIndexes"));
            own.open(params);
            schema::LaterIndexes(own, schema::allTables()).makeMissing();
            own.close();
        } catch (const db::DbError &) {
            // The next start's pass makes what is still missing.
        }
    });
}

LaterIndexPass::~LaterIndexPass()
{
    wait();
}

void LaterIndexPass::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace core::startup
