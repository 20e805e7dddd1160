#pragma once

#include <QSet>

#include <vector>

namespace core::services {
class BusyIndicator;
}

namespace core::data {

class DataModule;
class Dataset;

// The read-only mode of a read-only user: every table dataset with tag 0 of
// the given modules (walked in the given order, each in its creation order)
// is switched; an open one is closed, switched, reopened and put back on its
// record (or on its first record, for the datasets named so). Queries and
// memory tables, and tables with another tag, are never switched.
class ReadOnlyMode
{
public:
    explicit ReadOnlyMode(std::vector<DataModule *> walkOrder,
                          services::BusyIndicator *busy = nullptr);

    void setUserReadOnly(bool readOnly) { m_userReadOnly = readOnly; }
    bool userReadOnly() const { return m_userReadOnly; }
    // The dataset is reopened on its first record instead of its own.
    void reopenOnFirstRecord(const Dataset &dataset) { m_reopenFirst.insert(&dataset); }

    // Makes every participating table writable; for a read-only user only.
    void ZrusReadOnly();
    // Makes every participating table read-only when the user is read-only;
    // the datasets of a record lifted by liftRecord stay writable.
    void NastavReadOnly();

    // A read-only user's right to write one record: the record's datasets
    // (the record's own first, then its detail tables) and every table that
    // follows one of those details through its master link are made writable;
    // every other table stays read-only, also through NastavReadOnly, until
    // endRecordLift. For a read-only user only.
    void liftRecord(const std::vector<const Dataset *> &recordDatasets);
    // The lifted record's datasets read-only again.
    void endRecordLift();
    bool recordLifted() const { return !m_lifted.isEmpty(); }

    // Set by a screen that lifted the mode, so it knows to set it again.
    bool ReadOnlyZrusen = false;

private:
    void walk(bool readOnly);
    void switchDataset(Dataset &dataset, bool readOnly);

    std::vector<DataModule *> m_walkOrder;
    services::BusyIndicator *m_busy;
    bool m_userReadOnly = false;
    QSet<const Dataset *> m_reopenFirst;
    QSet<const Dataset *> m_lifted;
};

// A read-only user's right to write for as long as it lives (a form opened
// to write one record): the mode lifted and ReadOnlyZrusen raised, then the
// mode set again on every path out. Does nothing for other users or
// without a mode.
class ReadOnlyLift
{
public:
    explicit ReadOnlyLift(ReadOnlyMode *mode);
    ~ReadOnlyLift();
    ReadOnlyLift(const ReadOnlyLift &) = delete;
    ReadOnlyLift &operator=(const ReadOnlyLift &) = delete;

private:
    ReadOnlyMode *m_mode = nullptr;
};

} // namespace core::data
