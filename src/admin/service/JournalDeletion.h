#pragma once

#include "admin/service/ServiceAudit.h"

namespace core::data {
class TableDataset;
}

namespace admin::service {

// "Delete n records" of a change journal: the rows the journal shows as now
// filtered go at once, in one transaction with the record of the deletion
// (who, when, the journal, its filter and the count); the journal is read
// again afterwards. Only an administrator is offered it (ServiceAccess).
class JournalDeletion
{
public:
    explicit JournalDeletion(ServiceActor actor);

    // The rows the journal shows as now filtered.
    static int count(const core::data::TableDataset &journal);
    // Deletes them; answers how many went. Throws DbError or DatasetError;
    // nothing is deleted then.
    int run(core::data::TableDataset &journal) const;

private:
    ServiceActor m_actor;
};

} // namespace admin::service
