#pragma once

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace admin::users {

// After a new user was made as a copy of another: the administrator may enter
// him as a new worker at once (through the workers register's new-worker
// entry) and link that worker to the account.
class NewUserWorker
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmUIS)

public:
    // `enterWorker` runs the new-worker entry and answers whether a worker
    // was stored; `workers` then stands on him.
    NewUserWorker(core::db::Connection &connection, core::Prompt &prompt,
                  std::function<bool()> enterWorker, const core::data::Dataset &workers);

    // Answers whether the account got the worker.
    bool offer(int koduis);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    std::function<bool()> m_enterWorker;
    const core::data::Dataset &m_workers;
};

} // namespace admin::users
