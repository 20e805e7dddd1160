#include "core/data/ReadOnlyMode.h"

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"
#include "core/services/BusyScope.h"

namespace core::data {

ReadOnlyMode::ReadOnlyMode(std::vector<DataModule *> walkOrder, services::BusyIndicator *busy)
    : m_walkOrder(std::move(walkOrder))
    , m_busy(busy)
{
}

void ReadOnlyMode::ZrusReadOnly()
{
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
    m_mode = mode;
}

ReadOnlyLift::~ReadOnlyLift()
{
    if (!m_mode)
        return;
    m_mode->ReadOnlyZrusen = false;
    try {
        m_mode->NastavReadOnly();
    } catch (...) {
        // A dataset that cannot be reopened stays closed; the next opening
        // reads it read-only again.
    }
}

void ReadOnlyMode::walk(bool readOnly)
{
    const services::BusyScope busy(m_busy);
    for (DataModule *module : m_walkOrder)
        for (const auto &dataset : module->datasets())
            if (dynamic_cast<TableDataset *>(dataset.get()) && dataset->tag() == 0)
                switchDataset(*dataset, readOnly);
}

void ReadOnlyMode::switchDataset(Dataset &dataset, bool readOnly)
{
    if (!dataset.isActive()) {
        dataset.setReadOnly(readOnly);
        return;
    }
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
