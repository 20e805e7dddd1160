#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace purchasing::orders {

// The colours of the order list's rows from the settings' colour pairs
// (Param.ObjCol…, stored as 0x00BBGGRR, the one ending in F the text): the
// first state that matches wins (finished, invoiced unless its background is
// white, sent, approved, in approval); a rejected order takes the rejected
// pair over any of them; a cancelled one (JeStorno, or a phase whose name
// holds "STORNO") is black struck-out text on red. An approval date passed
// on an order not yet decided shows red bold in its own cell.
class OrderListColours
{
public:
    struct Pair
    {
        int background = 0;
        int text = 0;
    };
    struct Pairs
    {
        Pair inApproval, approved, rejected, sent, finished, invoiced;
    };

    // What the row's paint needs of the order.
    struct Order
    {
        bool finished = false;   // JeKon
        bool invoiced = false;   // JeFakt
        bool sent = false;       // JeOdeslano
        bool approved = false;   // JeSchvaleno
        bool inApproval = false; // JeSchvRizeni
        bool rejected = false;   // JeZamitnuto
        bool cancelled = false;  // JeStorno
        QString phase;           // FazeReseniObj
        QDateTime approveBy;     // SchvalitDo
    };

    // The row's colours; none: the grid's own. A coloured row is plain
    // unless struck out.
    struct Style
    {
        std::optional<int> background;
        std::optional<int> text;
        bool struckOut = false;
    };

    static constexpr int white = 0xFFFFFF;
    static constexpr int red = 0x0000FF;
    static constexpr int black = 0x000000;

    OrderListColours(Pairs pairs, QSet<QString> cancellingPhases);
    // The settings' pairs and the phases named STORNO, as stored now.
    static OrderListColours read(core::db::Connection &connection);

    Style rowStyle(const Order &order) const;
    // The SchvalitDo cell in red bold: the date passed (today after it) on an
    // order neither approved nor rejected.
    static bool approvalOverdue(const Order &order, QDate today);

private:
    Pairs m_pairs;
    QSet<QString> m_cancellingPhases;
};

} // namespace purchasing::orders
