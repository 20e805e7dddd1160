#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
class SaveScope;
} // namespace core::db
namespace core::data {
class Dataset;
}

namespace core::modules::tdmzak {

// A job record's save and everything its rules write before and after it
// stand or fall together: a save scope (a transaction, or a savepoint in the
// caller's) opens before the record's beforePost rule and is committed after
// its afterPost rule. A failure anywhere rolls the scope back, and the
// cursors that showed the undone writes read the store again. Saves nest:
// a save inside another's rules is a savepoint of its own.
class JobSave
{
public:
    using Rule = std::function<void(data::Dataset &)>;

    // Owns the dataset's beforePost, afterPost and onPostError: the standard
    // post-error handler reports a failed write, or without a prompt the
    // error goes to the caller as the database raised it. afterSaved runs
    // once the scope is committed: work that must not undo the record's save.
    JobSave(data::Dataset &rows, db::Connection &connection, Prompt *prompt, Rule beforePost,
            Rule afterPost, std::vector<data::Dataset *> shown, Rule afterSaved = {});
    ~JobSave();
    JobSave(const JobSave &) = delete;
    JobSave &operator=(const JobSave &) = delete;

    // Runs writes in one save scope; on failure rolls it back, lets the shown
    // cursors read the store again and rethrows.
    static void together(db::Connection &connection, const std::vector<data::Dataset *> &shown,
                         const std::function<void()> &writes);

private:
    void undo();

    db::Connection &m_connection;
    std::vector<data::Dataset *> m_shown;
    std::vector<std::unique_ptr<db::SaveScope>> m_scopes;
};

} // namespace core::modules::tdmzak
