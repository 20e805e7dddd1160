/*
 * Ties a dataset's post to a save scope through its events. beforePost pushes a scope on m_scopes,
 * and afterPost commits and pops it; a failed rule or write pops it uncommitted. The stack lets a
 * post made inside a rule have its own scope, closed before the outer one.
 */
#include "core/modules/tdmzak/JobSave.h"

#include "core/data/Dataset.h"
#include "core/data/PostErrorHandler.h"
#include "core/db/SaveScope.h"

#include <optional>

namespace core::modules::tdmzak {

namespace {

void reread(const std::vector<data::Dataset *> &shown)
{
    // A failure on one cursor does not keep the others from being read again.
    for (data::Dataset *cursor : shown) {
        if (!cursor->isActive())
            continue;
        try {
            // An open edit may still hold values from the undone save, so it is dropped before the
            // refresh.
            if (cursor->isEditing())
                cursor->cancel();
            cursor->refresh();
        } catch (const std::exception &) {
            // The failure being reported is the one that counts.
        }
    }
}

} // namespace

JobSave::JobSave(data::Dataset &rows, db::Connection &connection, Prompt *prompt, Rule beforePost,
                 Rule afterPost, std::vector<data::Dataset *> shown, Rule afterSaved)
    : m_connection(connection)
    , m_shown(std::move(shown))
{
    rows.events.beforePost += [this, rule = std::move(beforePost)](data::Dataset &row) {
        // Opened before the rule runs, so the rule's own writes belong to the scope.
        m_scopes.push_back(std::make_unique<db::SaveScope>(m_connection));
        try {
            if (rule)
                rule(row);
        } catch (...) {
            m_scopes.pop_back();
            throw;
        }
    };
    std::optional<data::PostErrorHandler> standard;
    if (prompt)
        standard.emplace(connection, *prompt);
    // Handlers added to onPostError before this point are dropped; ones that must stay have to be
    // added later.
    rows.events.onPostError.clearRules();
    rows.events.onPostError += [this, report = standard](data::Dataset &row,
                                                         const db::DbError &error) {
        const data::ErrorAction action = report ? (*report)(row, error) : data::ErrorAction::Fail;
        if (!m_scopes.empty())
            m_scopes.pop_back();
        return action;
    };
    rows.events.afterPost +=
        [this, rule = std::move(afterPost), saved = std::move(afterSaved)](data::Dataset &row) {
            try {
                if (rule)
                    rule(row);
                if (!m_scopes.empty()) {
                    m_scopes.back()->commit();
                    m_scopes.pop_back();
                }
            } catch (...) {
                undo();
                throw;
            }
            // Outside the try block: an exception here reaches the caller but no longer undoes the
            // save.
            if (saved)
                saved(row);
        };
}

JobSave::~JobSave() = default;

void JobSave::undo()
{
    if (!m_scopes.empty()) {
        try {
            m_scopes.back()->rollback();
        } catch (const std::exception &) {
            // The connection reports its loss on its next statement.
        }
        m_scopes.pop_back();
    }
    // Comes after the rollback, otherwise the cursors would read the undone writes back.
    reread(m_shown);
}

void JobSave::together(db::Connection &connection, const std::vector<data::Dataset *> &shown,
                       const std::function<void()> &writes)
{
    db::SaveScope scope(connection, [&shown] { reread(shown); });
    writes();
    scope.commit();
}

} // namespace core::modules::tdmzak
