#pragma once

#include <QDateTime>

#include <memory>
#include <optional>

namespace core::data {
struct DataContext;
class TableDataset;
} // namespace core::data

namespace reporting {

// The print period a user last entered, kept in his UisParam row (DatumOd,
// DatumDo) so that it outlives the program run.
class UserPeriod
{
public:
    UserPeriod(const core::data::DataContext &context, int user);
    ~UserPeriod();

    // Empty when the user has no row or never entered a start.
    std::optional<std::pair<QDateTime, QDateTime>> read();
    void writeFrom(const QDateTime &from) { write(QStringLiteral("DatumOd"), from); }
    void writeTo(const QDateTime &to) { write(QStringLiteral("DatumDo"), to); }

private:
    bool locate();
    void write(const QString &field, const QDateTime &value);

    std::unique_ptr<core::data::TableDataset> m_table;
    int m_user;
};

} // namespace reporting
