#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace core::db {
class Connection;
}

namespace people {

// The value lists of the work-permit questionnaire (CisPovolenkyHlas): one
// tab per questionnaire item, and the starting values written when the
// table holds no row at all.
class PermitChoices
{
public:
    struct Item
    {
        const char *caption;  // tab caption (Czech, translated in TfrmCisPovolenkyHlas)
        QString code;         // CisUdaj, the permit field the value goes to
        QStringList starting; // starting values, in the order written
    };

    // The eight tabs in their order.
    static const std::vector<Item> &items();
    // The filter that shows one item's values, its code a bound-safe literal.
    static QString filterOf(const QString &code);

    explicit PermitChoices(core::db::Connection &connection);

    // Writes the starting values item by item in one transaction when the
    // table is empty; answers the number of rows written (0 when it was not).
    int seedWhenEmpty();

private:
    core::db::Connection &m_connection;
};

} // namespace people
