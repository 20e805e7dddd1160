#pragma once

#include "maintenance/workpanel/WorkRows.h"

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::shortrepair {

// A line of material taken from the catalogue.
struct ExistingMaterial
{
    QString code; // KodMat
    double quantity = 0;
    double price = 0;    // per unit
    QString module;      // KodModul of the machine's part
    QString moduleGroup; // SkMod
    QString hybridStore; // HybridSklad
};

// A line of material the catalogue does not know yet: the save adds it to
// the catalogue under the code its group numbers.
struct NewMaterial
{
    QString group; // ArtGrp
    QString name;
    double quantity = 0;
    double price = 0;
};

// The catalogue's item for a code typed into a line, with the machine's part
// of that code when it has one.
struct CatalogueItem
{
    QString code;
    QString name;
    double price = 0;
    QString module;
    QString moduleGroup;
};

// The short repair's material: the look-up behind a typed code, and its
// rows on the saved record (new catalogue rows first) inside the save's
// transaction.
class ShortRepairMaterial
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmZkrOprava)

public:
    explicit ShortRepairMaterial(core::db::Connection &connection);

    // The catalogue's item of the code (compared as the catalogue's key
    // does); nothing when the catalogue has no such code.
    std::optional<CatalogueItem> item(const QString &machine, const QString &code) const;
    static QString unknownCodeText();
    // The kind's planned material in its order, at most four lines, priced
    // and named by the catalogue (the planned modules are not taken).
    std::vector<std::pair<CatalogueItem, double>> planned(const QString &kind) const;

    // Inside the save's transaction: a catalogue row per new line with a
    // group, then the record's rows in line order, existing before new ones.
    // Throws when a group numbers no code.
    // The codes the new lines were given, in their lines (empty where none).
    std::array<QString, 4> write(const workpanel::RecordKey &key, const QDate &day,
                                 const std::array<ExistingMaterial, 4> &existing,
                                 const std::array<NewMaterial, 4> &fresh,
                                 const QVariant &reportModule, const QVariant &reportModuleGroup);

    // The material cost of the record: each row's quantity times its price,
    // or the catalogue's when it has none.
    core::services::Money cost(const workpanel::RecordKey &key) const;

private:
    QString addToCatalogue(const NewMaterial &line);
    void addRow(const workpanel::RecordKey &key, const QString &code, double quantity, double price,
                const QDate &day, const QVariant &module, const QVariant &moduleGroup,
                const QVariant &hybridStore);

    core::db::Connection &m_connection;
};

} // namespace maintenance::shortrepair
