#pragma once

#include <QStringList>

#include <optional>

namespace core::db {
class Connection;
}

namespace admin::directory {

// The settings a new user takes over from the template user (`Uis.JeWinVzor`):
// the parameters row, the visibility filter, the machine rights and the
// saved filters. Runs inside the caller's transaction.
class TemplateCopy
{
public:
    explicit TemplateCopy(core::db::Connection &connection);

    // The first user in code order marked as the template.
    std::optional<int> templateCode() const;

    // Appends the template's rows for the new user.
    void KopirujNastaveniVzoru(int templateCode, int newCode);
    // Replaces whatever the user's first start wrote into those tables by the
    // template's rows.
    void complete(int templateCode, int code);

private:
    // The user's machine rights count as set: his first login keeps them.
    void markMachineRightsSet(int code);
    // Answers how many rows were copied.
    qsizetype copyRows(const QString &table, const QString &userField, const QStringList &fields,
                  int from, int to, bool firstRowOnly);

    core::db::Connection &m_connection;
};

} // namespace admin::directory
