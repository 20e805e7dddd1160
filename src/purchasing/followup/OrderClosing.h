#pragma once

#include "purchasing/followup/FollowUpMail.h"
#include "purchasing/followup/FollowUpMode.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class Dataset;
class PostScope;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace purchasing::followup {

// The close step of the follow-up list. Ticking JeKon dates it today with
// the user's name; storing it asks, and a confirmed close in the close-mail
// installations counts the rows as received (in the stock-release one
// releasing what was still on order) in the order's save scope. The close
// mail to the writer and the approvers in force leaves after the commit.
class OrderClosing
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjKodeslani)

public:
    OrderClosing(core::data::TableDataset &orders, core::data::PostScope &scope,
                 core::Prompt &prompt, const core::Clock &clock, QString fullName,
                 FollowUpMail &mail, FollowUpInstallations installations);

    // "Ukončit vše": every order the list shows that is not closed yet,
    // closed in one transaction (an error leaves every order as it was);
    // the mails follow the commit. True when it ran.
    bool closeAll();

private:
    void beforePost(core::data::Dataset &orders);
    // Whether to close the order's request too (multi-partner installation).
    bool closeRequestAsked(const QVariant &request);
    // The writes of a confirmed close of one order in the caller's
    // transaction; answers its mail.
    std::optional<FollowUpNotice> closeWrites(const core::db::Connection &connection,
                                              const QVariant &order);
    void closeRequest(const core::db::Connection &connection, const QVariant &request);
    void sendMails();

    core::data::TableDataset &m_orders;
    core::data::PostScope &m_scope;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    QString m_fullName;
    FollowUpMail &m_mail;
    FollowUpInstallations m_installations;
    QList<FollowUpNotice> m_pending; // sent once committed
};

} // namespace purchasing::followup
