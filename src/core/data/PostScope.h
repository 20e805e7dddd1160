#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

namespace core::db {
class Connection;
class SaveScope;
} // namespace core::db

namespace core::data {

class Dataset;

// One save scope (db::SaveScope) around a row's post: the writes its rules
// make in beforePost and the row's own write stand or fall together. The
// scope is committed once the row is stored, before the dataset's other
// afterPost handlers, and rolled back when the post fails, so a refused or
// failed post leaves nothing behind.
class PostScope
{
public:
    // Writes that follow the row's own write inside the scope (sums over
    // the stored rows): they run after the row is stored and before the
    // commit; when they fail, the scope is rolled back.
    using AfterStore = std::function<void(Dataset &)>;

    // Create it before the rules attach their afterPost listeners, so the
    // commit comes first.
    PostScope(Dataset &dataset, db::Connection &connection, AfterStore afterStore = {});
    ~PostScope();
    PostScope(const PostScope &) = delete;
    PostScope &operator=(const PostScope &) = delete;

    // Runs writes (from beforePost) inside the post's scope, opening it on
    // the first call. When they fail, the scope is rolled back first and the
    // cursors they used are then taken out of edit.
    void run(const std::function<void()> &writes, std::initializer_list<Dataset *> cursors = {});

private:
    db::Connection &m_connection;
    AfterStore m_afterStore;
    std::unique_ptr<db::SaveScope> m_scope;
};

// Takes cursors out of edit after the writes they were in were rolled back (a
// row lock is released only outside a failed transaction).
void releaseAfterRollback(std::initializer_list<Dataset *> cursors);

} // namespace core::data
