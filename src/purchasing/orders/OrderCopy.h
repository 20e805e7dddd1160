#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// "Kopie obj." and "Vytvořit nové dle vzorů": new orders made of existing
// ones in the current series, issued today by the logged user, without any
// state, their deadlines and fulfilment dates as many whole days after today
// as the source's lay after its issue. All the new orders of one call, with
// their rows, are one transaction.
class OrderCopy
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    enum class Source {
        Order,    // a copy: takes the job, the planned delivery and the receipt date too
        Template, // from a template: those stay empty and the template is stamped
    };

    // now: the moment of the copy (its date is the new orders' issue day).
    OrderCopy(core::modules::TDMobj &dm, QDateTime now);

    // The first of the orders that the user did not write; none when he
    // wrote them all.
    std::optional<qint64> firstForeign(const std::vector<qint64> &orders, int user) const;
    // The refusal for an order of another writer (its number given in a list).
    static QString refusal(std::optional<qint64> order = std::nullopt);

    // Appends one new order per source, in that order, through TDMobj.fftObjH
    // (the last left current) and answers their numbers; a source that is
    // gone is skipped. Any error leaves no new order.
    std::vector<qint64> make(const std::vector<qint64> &sources, Source source);

    // The whole days from one moment to another, halves to the even day.
    static int daysBetween(const QDateTime &from, const QDateTime &to);

private:
    struct Made
    {
        qint64 source;
        qint64 copy;
    };

    // The new order's header through the order view; 0 for a source gone.
    qint64 makeOne(qint64 order, Source source);
    // The rows of the new orders and their quantities on order, by a few
    // statements for all of them.
    void copyRows(const std::vector<Made> &made);
    void copyRows(core::db::Connection &connection, const std::vector<Made> &part);
    // The templates' time of use.
    void stamp(const std::vector<Made> &made);

    core::modules::TDMobj &m_dm;
    QDateTime m_now;
};

} // namespace purchasing::orders
