#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVariantMap>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class Dataset;
class TableDataset;
} // namespace core::data

namespace maintenance::entry {

// The pickers of the record's material lines (TDM2::fftUdrzbyMat): the
// catalogue narrowed to the machine's spare parts, the stock of a store
// ("S", the user's own store without a picker) and the line's store. The
// line's own field rules take the code, price and module; a picker only
// hands them the choice.
class EntryMaterial
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryMaterial(core::data::DataModules &modules, core::Prompt &prompt);

    // Where a line's code is picked from.
    enum class CodeSource {
        Catalogue,       // the material catalogue
        Stock,           // every store's stock (Param.JeHybrSklad)
        StockByLocation, // stock per location (Param.SledSkladLokace)
    };
    CodeSource codeSource() const;

    // The code is typed into an editor laid over its cell, with "S" and the
    // picker beside it: for a user with a store to move to
    // (UisParam.SkladKamPrevod) and where the installation keeps it.
    bool overlayMode() const;
    // Where the installation keeps it, the reader starts when the tab shows.
    bool startsReader() const;

    // The active spare parts of the record's machine (trimmed, no white
    // space); empty where the installation takes the whole catalogue.
    QStringList machineParts() const;
    // The same for a given machine.
    static QStringList machineParts(core::data::DataModules &modules, const QString &machine);
    // The catalogue filtered to the parts and active materials; a filter the
    // data layer refuses is told, then "Chyba, filtr nelze aplikovat!", and
    // only the active materials are shown. No parts: no narrowing.
    static void narrow(core::data::Dataset &catalogue, const QStringList &parts,
                       core::Prompt &prompt);
    // The catalogue's choice (TDM2::fftMatCis) taken by the current line.
    void takeCatalogueChoice();

    // "S": the user's own store (UisParam.OsSklad with SkladKamPrevod) where
    // he has one; none when it is no longer in the store list; else the one
    // chosen in the store picker, where one installation (without stock per
    // location) offers only the stores that are not the main one and takes
    // the only such store without asking.
    QString stockStore(bool locations);
    // The installation whose stock picks never offer the main store.
    static bool branchStoresInstallation(core::data::DataModules &modules);
    // The stock row chosen in the view, taken by the current line: its code,
    // price and the row's store as HybridSklad (per location also the
    // location); withStore: the line is also issued from that store.
    void takeStockChoice(const core::data::Dataset &levels, bool locations, bool withStore);

    // The line's store from the store picker, only while the line has no
    // issue document; false when nothing changed.
    bool pickStore();
    // A picker's choice (module, VAT rate, location, worker) written into
    // the current line and posted; no line, nothing written.
    void write(const QVariantMap &values);
    // The record's module group, for the module tree of a line without one.
    QString recordModuleGroup() const;

private:
    core::data::TableDataset &lines();

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
