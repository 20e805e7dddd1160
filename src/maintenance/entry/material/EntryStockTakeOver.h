#pragma once

#include <functional>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data
namespace core::log {
class VypisLog;
}

namespace maintenance::entry {

// Bulk lines for the record's material (TDM2::fftUdrzbyMat): the stock of a
// store taken over, or the file a barcode reader leaves. Each run appends its
// lines in one transaction, so a failure leaves the material as it was and a
// corrected file can be read again without doubled lines.
class EntryStockTakeOver
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryStockTakeOver(core::data::DataModules &modules, core::Prompt &prompt,
                       core::log::VypisLog *listing);

    // The store to take over from (TDM2::VyberSklad); empty when none was
    // chosen, or when a user bound to his own store chose another one (he is
    // told he may not issue from it).
    QString chooseStore();

    // Stock is kept per storage location (Param.SledSkladLokace).
    bool byLocation() const;
    // The stock view of a take-over (stock per store, or per location),
    // filtered to the store's active rows holding stock; unfilter() after it.
    core::data::TableDataset &stockOf(const QString &store);
    void unfilter();

    // The share of the lines appended so far, in whole percent (halves to
    // the even number), told when it changes.
    using Progress = std::function<void(int percent)>;
    // The filtered view's rows, or only the ticked ones (keys are the ticked
    // rows' KodMat and, per location, Umisteni, in the same order), appended
    // as lines; how many.
    int takeOver(const QStringList *tickedCodes = nullptr,
                 const QStringList *tickedLocations = nullptr, const Progress &progress = {});

    // "Načtení z čtečky": the user's reader file (UisParam.CteckaPath), a
    // header line, then "code;quantity". Unknown codes are listed and the
    // file is kept; a clean import deletes the file as UisParam.CteckaDelete
    // says. The lines imported; -1 when nothing was read.
    int importReader();

private:
    struct Line
    {
        QString code;
        QVariant price;
        QVariant quantity;
        QString store;
        QString location;
    };
    void append(const std::vector<Line> &lines, bool locations, const Progress &progress = {});

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
};

} // namespace maintenance::entry
