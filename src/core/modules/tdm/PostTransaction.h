#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

namespace core::db {
class Connection;
class Transaction;
} // namespace core::db
namespace core::data {
class Dataset;
}

namespace core::modules::tdm {

// Stores a row together with the rows its rules write before it: the writes of
// beforePost run in a transaction (or join the caller's) that the row's post
// commits; a failed write or post rolls all of it back, and a refused or
// failed post leaves nothing behind.
class PostTransaction
{
public:
    // Chains onto dataset's afterPost and onPostError; attach after the
    // dataset's own handlers are set.
    PostTransaction(data::Dataset &dataset, db::Connection &connection);
    ~PostTransaction();
    PostTransaction(const PostTransaction &) = delete;
    PostTransaction &operator=(const PostTransaction &) = delete;

    // Runs writes (from beforePost) inside the post's transaction. When they
    // fail, the transaction is rolled back first and the cursors they used are
    // then taken out of edit (a row lock is released only outside a failed
    // transaction).
    void run(const std::function<void()> &writes,
             std::initializer_list<data::Dataset *> cursors = {});

    // Takes cursors out of edit after a failed write was rolled back.
    static void release(std::initializer_list<data::Dataset *> cursors);

private:
    db::Connection &m_connection;
    std::unique_ptr<db::Transaction> m_transaction;
};

} // namespace core::modules::tdm
