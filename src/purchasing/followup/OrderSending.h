#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class Dataset;
class PostScope;
class TableDataset;
} // namespace core::data

namespace purchasing::followup {

// The send step of the follow-up list: ticking JeOdeslano dates it today
// with the user's name; storing it asks, and a confirmed send marks the
// order's request and its rows ordered in the order's save scope.
class OrderSending
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjKodeslani)

public:
    OrderSending(core::data::TableDataset &orders, core::data::PostScope &scope,
                 core::Prompt &prompt, const core::Clock &clock, QString fullName);

private:
    void beforePost(core::data::Dataset &orders);
    void markRequest(core::data::Dataset &orders);

    core::data::TableDataset &m_orders;
    core::data::PostScope &m_scope;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    QString m_fullName;
    QString m_requestMarked; // told once the order is stored
};

} // namespace purchasing::followup
