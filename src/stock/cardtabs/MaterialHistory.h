#pragma once

#include <memory>

namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace stock::cardtabs {

// The history of the card's current material, read-only and each a detail of
// the catalogue: the closing states per period over all stores, per store
// and per location, every document line, the FIFO splits of issues and the
// receipt batches, with the values each row computes (closing quantities and
// values, the present stock after a line, what is left of a batch).
class MaterialHistory
{
public:
    explicit MaterialHistory(core::data::DataModules &modules);
    ~MaterialHistory();

    core::data::TableDataset &companyPeriods() const { return *m_companyPeriods; }
    core::data::TableDataset &storePeriods() const { return *m_storePeriods; }
    core::data::TableDataset &locationPeriods() const { return *m_locationPeriods; }
    core::data::TableDataset &lines() const { return *m_lines; }
    core::data::TableDataset &fifoSplits() const { return *m_fifoSplits; }
    core::data::TableDataset &batches() const { return *m_batches; }

    // Param.JeFIFO and Param.JeUzaverka as the computed values need them;
    // read again whenever the period states are shown.
    void readSettings();

private:
    std::unique_ptr<core::data::TableDataset> cursor(const char *table, const char *index);
    void addPeriodValues();
    void addLineValues();

    core::data::DataModules &m_modules;
    bool m_fifo = false;
    bool m_closing = false;
    std::unique_ptr<core::data::TableDataset> m_companyPeriods, m_storePeriods, m_locationPeriods,
        m_lines, m_fifoSplits, m_batches;
};

} // namespace stock::cardtabs
