/*
 * Switches the read-only state of a set of tables and later puts back the states it found, at the
 * latest on destruction.
 */
#include "stock/catalogue/MaterialTableRights.h"

#include "core/data/Dataset.h"

namespace stock::catalogue {

MaterialTableRights::MaterialTableRights(std::vector<core::data::Dataset *> tables)
    : m_tables(std::move(tables))
{
}

MaterialTableRights::~MaterialTableRights()
{
    try {
        restore();
    } catch (...) {
        // A table that cannot take its state back keeps the current one.
    }
}

void MaterialTableRights::apply(bool userReadOnly, bool editCatalogue)
{
    // Without this, a second apply would record the states set by the first as the ones found.
    restore();
    for (core::data::Dataset *table : m_tables)
        m_found.push_back({table, table->isReadOnly()});
    // The two flags are equal just when the catalogue right contradicts the general one: both true
    // opens the tables, both false locks them.
    if (userReadOnly == editCatalogue) {
        for (core::data::Dataset *table : m_tables) {
            if (table->isEditing())
                table->cancel();
            table->setReadOnly(!editCatalogue);
        }
    }
}

void MaterialTableRights::restore()
{
    for (const Found &found : m_found) {
        if (found.table->isReadOnly() == found.readOnly)
            continue;
        if (found.table->isEditing())
            found.table->cancel();
        found.table->setReadOnly(found.readOnly);
    }
    m_found.clear();
}

} // namespace stock::catalogue
