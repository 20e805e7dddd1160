#pragma once

// Tables on PostgreSQL set aside as they stand and put back between a
// case's rounds (untimed): a copy of each beside it, and the row-number
// sequence where it stood, so a round after finds the very rows, identities
// included, their dead rows vacuumed.
#include "RawPostgres.h"

#include "core/schema/SqlNames.h"

#include <QString>

#include <string>
#include <vector>

namespace bench {

class PgSnapshot
{
public:
    PgSnapshot(const RawPostgres &raw, const std::vector<std::string> &tables)
        : m_raw(raw)
    {
        for (const std::string &table : tables)
            m_tables.push_back(quotedName(QString::fromStdString(table).toLower().toStdString()));
        const std::string numbers = core::schema::sqlnames::rowNumbers.toStdString();
        const RawPostgres::Result stood = raw.query("SELECT last_value FROM " + numbers);
        m_numbers = "SELECT setval('" + numbers + "', " + PQgetvalue(stood.get(), 0, 0) + ")";
        for (size_t t = 0; t < m_tables.size(); ++t)
            raw.exec("CREATE TABLE " + copy(t) + " AS SELECT * FROM " + m_tables[t]);
    }
    PgSnapshot(const PgSnapshot &) = delete;
    PgSnapshot &operator=(const PgSnapshot &) = delete;

    void restore() const
    {
        m_raw.exec("BEGIN");
        // The rows come back as they stood: no trigger fires for them.
        m_raw.exec("SET LOCAL session_replication_role = replica");
        for (size_t t = 0; t < m_tables.size(); ++t) {
            m_raw.exec("DELETE FROM " + m_tables[t]);
            m_raw.exec("INSERT INTO " + m_tables[t] + " SELECT * FROM " + copy(t));
        }
        m_raw.exec(m_numbers);
        m_raw.exec("COMMIT");
        // The dead rows of the round gone and the statistics fresh, so each
        // round meets the tables as the first one did.
        for (const std::string &table : m_tables)
            m_raw.exec("VACUUM ANALYZE " + table);
    }

private:
    std::string copy(size_t t) const { return "snapshot_" + std::to_string(t); }

    const RawPostgres &m_raw;
    std::vector<std::string> m_tables;
    std::string m_numbers;
};

} // namespace bench
