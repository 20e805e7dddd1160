/*
 * Computes login durations and moves logins from the live log to the archive. The dataset only
 * says which rows are meant: archive() takes their keys from it, and the moving is done in SQL on
 * the connection, after which the dataset is read again to catch up.
 */
#include "admin/directory/LoginOverview.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace admin::directory {

namespace {

// The key of one row, kept apart from the dataset's cursor.
struct ShownLogin
{
    QVariant user;
    QVariant from;
};

} // namespace

LoginOverview::LoginOverview(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

QVariant LoginOverview::durationMinutes(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return {};
    // Milliseconds over 600 are hundredths of a minute: 100000 ms gives 166.67, rounded to 167, so
    // 1.67 minutes. A logout before the login gives a negative number.
    return std::round(double(from.msecsTo(to)) / 600.0) / 100.0;
}

bool LoginOverview::isOpen(const core::data::Dataset &log, int row)
{
    return log.valueAt(row, log.field(u"Od"_s).index()).isNull()
           || log.valueAt(row, log.field(u"Do"_s).index()).isNull();
}

void LoginOverview::addDuration(core::data::Dataset &log)
{
    // A second call must not add the field and its handler again.
    if (log.findField(durationField))
        return;
    log.addCalculatedField(durationField, core::data::FieldType::Float);
    log.events.onCalcFields += [](core::data::Dataset &login) {
        login[durationField].setValue(durationMinutes(login[u"Od"_s].asDateTime(),
                                                      login[u"Do"_s].asDateTime()));
    };
}

bool LoginOverview::archive(core::data::Dataset &live)
{
    const int shown = live.recordCount();
    if (!m_prompt.confirm(tr("Chcete opravdu archivovat?") + u"\n"_s
                          + tr("Počet vět ve výběru : ") + QString::number(shown)))
        return false;
    live.checkBrowseMode();
    std::vector<ShownLogin> logins;
    // The walk ends before the first delete, so no row disappears under the cursor.
    for (live.first(); !live.eof(); live.next())
        logins.push_back({live[u"UIS"_s].value(), live[u"Od"_s].value()});

    // Do and Plan can be SQL keywords, so the dialect writes them. One column list serves both
    // INSERT and SELECT, which keeps their order equal.
    const QString to = m_connection.dialect().identifier(u"Do"_s);
    const QString columns = u"UIS, Jmeno, Od, "_s + to + u", Hlaseni, Udrzba, "_s
                            + m_connection.dialect().identifier(u"Plan"_s) + u", Pozn"_s;
    {
        core::db::Transaction transaction(m_connection);
        for (const ShownLogin &login : logins) {
            // Login and user name it: the log's key.
            const QString where = login.from.isNull() ? u" WHERE UIS = ? AND Od IS NULL"_s
                                                      : u" WHERE UIS = ? AND Od = ?"_s;
            // A comparison with NULL is never true in SQL, so a login without a start has its own
            // condition and one parameter fewer.
            QVariantList key{login.user};
            if (!login.from.isNull())
                key << login.from;
            m_connection.exec(u"INSERT INTO LoginA ("_s + columns + u") SELECT "_s + columns
                                  + u" FROM Login"_s + where,
                              key);
            // Must follow the insert, which reads the row from Login.
            m_connection.exec(u"DELETE FROM Login"_s + where, key);
        }
        transaction.commit();
    }
    live.setFiltered(false);
    live.refresh();
    return true;
}

} // namespace admin::directory
