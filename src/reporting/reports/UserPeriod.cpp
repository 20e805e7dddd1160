/*
 * Reads and writes one user's print period in the table row found by the user's number. Both
 * directions go through locate, which opens the table on first use and moves its cursor to the
 * row, so the fields touched afterwards belong to that user.
 */
#include "reporting/reports/UserPeriod.h"

#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"

namespace reporting {

using namespace Qt::StringLiterals;

UserPeriod::UserPeriod(const core::data::DataContext &context, int user)
    : m_table(std::make_unique<core::data::TableDataset>(
        context.connection, context.table(u"UisParam"_s), u"fftUisParam"_s))
    , m_user(user)
{
    m_table->setIndexName(u"byDefault"_s);
}

UserPeriod::~UserPeriod() = default;

bool UserPeriod::locate()
{
    if (!m_table->isActive())
        m_table->open();
    return m_table->findKey({m_user});
}

std::optional<std::pair<QDateTime, QDateTime>> UserPeriod::read()
{
    if (!locate() || m_table->field(u"DatumOd"_s).isNull())
        return std::nullopt;
    return std::pair{m_table->field(u"DatumOd"_s).asDateTime(),
                     m_table->field(u"DatumDo"_s).asDateTime()};
}

void UserPeriod::write(const QString &field, const QDateTime &value)
{
    if (locate()) {
        m_table->edit();
    } else {
        m_table->append();
        m_table->field(u"KodUIS"_s).setValue(m_user);
    }
    // An invalid date is stored as null; a null DatumOd makes read report no period.
    m_table->field(field).setValue(value.isValid() ? QVariant(value) : QVariant());
    m_table->post();
}

} // namespace reporting
