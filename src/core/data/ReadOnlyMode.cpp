/*
 * Switches table datasets between writable and read-only by walking the modules, either for the
 * whole mode or for the datasets of one record. The single switch is done by switchDataset, which
 * closes and reopens an active dataset around the change. m_lifted links the two ways: liftRecord
 * fills it, a read-only walk skips what it holds, and endRecordLift empties it. ReadOnlyLift ties
 * the whole-mode lift to a scope.
 */
#include "core/data/ReadOnlyMode.h"

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"
#include "core/services/BusyScope.h"

#include <utility>

namespace core::data {

ReadOnlyMode::ReadOnlyMode(std::vector<DataModule *> walkOrder, services::BusyIndicator *busy)
    : m_walkOrder(std::move(walkOrder))
    , m_busy(busy)
{
}

void ReadOnlyMode::ZrusReadOnly()
{
    // Does not test the user itself; ReadOnlyLift does so before calling.
    walk(false);
}

void ReadOnlyMode::NastavReadOnly()
{
    if (m_userReadOnly)
        walk(true);
}

ReadOnlyLift::ReadOnlyLift(ReadOnlyMode *mode)
{
    if (!mode || !mode->userReadOnly())
        return;
    mode->ZrusReadOnly();
    mode->ReadOnlyZrusen = true;
    // Stays null when nothing was lifted, which tells the destructor to do nothing.
    m_mode = mode;
}

ReadOnlyLift::~ReadOnlyLift()
{
    if (!m_mode)
        return;
    m_mode->ReadOnlyZrusen = false;
    // An exception must not leave a destructor, or the program would terminate.
    try {
        m_mode->NastavReadOnly();
    } catch (...) {
        // A dataset that cannot be reopened stays closed; the next opening
        // reads it read-only again.
    }
}

void ReadOnlyMode::liftRecord(const std::vector<const Dataset *> &recordDatasets)
{
    if (!m_userReadOnly || recordDatasets.empty())
        return;
    const QSet<const Dataset *> named(recordDatasets.begin(), recordDatasets.end());
    // A table following the record itself by part of its key (the machine,
    // the kind) holds other records' rows too: only the named details lead.
    const auto followsDetail = [&](const Dataset &dataset) {
        const Dataset *master = dataset.master();
        // The record itself is the front entry and does not count as a lead. With record R and
        // detail D, a table under D is lifted, and so is one under that table, but an unnamed
        // table directly under R is not. The hop limit also ends a circular master chain.
        for (int hops = 0; master && hops < 8; ++hops, master = master->master())
            if (master != recordDatasets.front() && named.contains(master))
                return true;
        return false;
    };
    const services::BusyScope busy(m_busy);
    for (DataModule *module : m_walkOrder)
        for (const auto &dataset : module->datasets())
            if (dynamic_cast<TableDataset *>(dataset.get()) && dataset->tag() == 0
                && (named.contains(dataset.get()) || followsDetail(*dataset))) {
                // Noted even when already writable, so that a later read-only walk leaves it
                // alone.
                m_lifted.insert(dataset.get());
                if (dataset->isReadOnly())
                    switchDataset(*dataset, false);
            }
}

void ReadOnlyMode::endRecordLift()
{
    if (m_lifted.isEmpty())
        return;
    const services::BusyScope busy(m_busy);
    // The set is emptied before switching, so recordLifted() is already false while datasets
    // reopen. Its pointers are only compared with the modules' datasets, not followed.
    const QSet<const Dataset *> lifted = std::exchange(m_lifted, {});
    for (DataModule *module : m_walkOrder)
        for (const auto &dataset : module->datasets())
            if (lifted.contains(dataset.get()) && m_userReadOnly && !dataset->isReadOnly())
                switchDataset(*dataset, true);
}

void ReadOnlyMode::walk(bool readOnly)
{
    // Lifted datasets are skipped only on the way to read-only. An active dataset is reopened here
    // even if it already has the wanted state.
    const services::BusyScope busy(m_busy);
    for (DataModule *module : m_walkOrder)
        for (const auto &dataset : module->datasets())
            if (dynamic_cast<TableDataset *>(dataset.get()) && dataset->tag() == 0
                && !(readOnly && m_lifted.contains(dataset.get())))
                switchDataset(*dataset, readOnly);
}

void ReadOnlyMode::switchDataset(Dataset &dataset, bool readOnly)
{
    if (!dataset.isActive()) {
        dataset.setReadOnly(readOnly);
        return;
    }
    // The bookmark has to be taken before close(), while the dataset still stands on its record.
    const bool keepPosition = !m_reopenFirst.contains(&dataset);
    const Bookmark mark = keepPosition ? dataset.bookmark() : Bookmark();
    dataset.close();
    dataset.setReadOnly(readOnly);
    dataset.open();
    // A record deleted meanwhile leaves the dataset where it opened.
    if (keepPosition)
        dataset.gotoBookmark(mark);
}

} // namespace core::data
