#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace purchasing::followup {

// "STORNO": an order cancelled for good. It keeps its data, is marked with
// who cancelled it and a dated line in its special note, and what it still
// had on order is released from the catalogue's quantities on order. One
// transaction over the header, its rows and the materials.
class OrderStorno
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    struct User
    {
        int code = 0;
        QString fullName;
        bool administrator = false;
    };

    // stockRelease: the installation where a cancelled repair order ("002")
    // frees its materials' category "Oprava".
    OrderStorno(core::db::Connection &connection, const core::Clock &clock, core::Prompt &prompt,
                User user, bool stockRelease);

    // Offered for an order neither rejected, nor in approval, nor cancelled.
    bool offered(qint64 order) const;
    // The user's explicit cancel right in the order's series (an
    // administrator's always).
    bool allowed(qint64 order) const;
    // "STORNO" of the order: the right, the question, the cancel. True when
    // it was cancelled.
    bool StornoClick(qint64 order);

private:
    void cancel(qint64 order);

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
    User m_user;
    bool m_stockRelease;
};

} // namespace purchasing::followup
