/*
 * Runs a caller's writes over a set of cursors as one transaction, and reads the machine numbers a
 * list shows. When the writes return, run() commits; when they throw, the save scope ends
 * uncommitted and the cursors are read again before a message is shown or an error raised. Dataset
 * and database errors leave as a DatasetError, other exceptions as they came.
 */
#include "machines/card/MachineWrite.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DatasetError.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace machines::card {

namespace {

// After a rollback the cursors show the stored rows again.
void reread(std::initializer_list<core::data::Dataset *> cursors)
{
    core::data::releaseAfterRollback(cursors);
    for (core::data::Dataset *cursor : cursors) {
        // An open edit is cancelled first, so the refresh does not meet a row still being changed.
        if (cursor->isEditing())
            cursor->cancel();
        if (cursor->isActive())
            cursor->refresh();
    }
}

} // namespace

void MachineWrite::run(core::db::Connection &connection,
                       std::initializer_list<core::data::Dataset *> cursors,
                       const std::function<void(QString &machine)> &writes, core::Prompt *prompt)
{
    // The screens showing the cursors follow once, when the writes are done
    // (before any message).
    std::optional<core::data::ViewHold> hold(std::in_place, cursors);
    QString machine;
    QString failure;
    std::exception_ptr other;
    {
        // The inner block ends the scope before any message, which is why the error is kept in
        // variables outside it. The lambda copies the list but not its array, which the caller's
        // braces keep alive until run() returns.
        core::db::SaveScope scope(connection, [cursors] { reread(cursors); });
        try {
            writes(machine);
            scope.commit();
            return;
        } catch (const core::data::DatasetError &error) {
            failure = error.text();
        } catch (const core::db::DbError &error) {
            failure = error.userText();
        } catch (...) {
            other = std::current_exception();
        }
    }
    // Rolled back and read again: a message may show now.
    if (other) {
        hold.reset();
        if (prompt && !machine.isEmpty())
            prompt->warning(tr("Stroj %1: ").arg(machine) + tr("Nic nebylo změněno."));
        std::rethrow_exception(other);
    }
    // An empty number means the failure belongs to no single machine, so its text goes out without
    // a prefix.
    if (machine.isEmpty())
        throw core::data::DatasetError(failure);
    throw core::data::DatasetError(tr("Stroj %1: ").arg(machine) + failure + u"\n"_s
                                   + tr("Nic nebylo změněno."));
}

QStringList MachineWrite::listedNumbers(core::data::TableDataset &list)
{
    QStringList numbers;
    if (const std::optional<QVariantList> shown =
            list.isActive() ? list.shownValues(u"EvidCislo"_s) : std::nullopt) {
        for (const QVariant &number : *shown)
            numbers.append(number.toString());
        return numbers;
    }
    // Whatever decides the rows and their order is copied before open(). A filter setting left out
    // here would let a bulk action reach machines the list does not show.
    core::data::TableDataset keys(list.connection(), list.table(), u"tblStrojeKeys"_s);
    keys.setIndexName(list.indexName());
    keys.setFilterCompiler(list.filterCompiler());
    keys.setFilterOptions(list.filterOptions());
    keys.setFilterText(list.filterText());
    keys.setAddedFilter(list.addedFilter());
    keys.setRequiredCondition(list.requiredCondition());
    keys.setFiltered(list.isFiltered());
    keys.setReadFields(u"EvidCislo"_s);
    keys.open();
    for (keys.first(); !keys.eof(); keys.next())
        numbers.append(keys.field(u"EvidCislo"_s).asString());
    return numbers;
}

} // namespace machines::card
