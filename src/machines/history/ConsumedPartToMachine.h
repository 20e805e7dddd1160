#pragma once

#include <QString>
#include <QVariant>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::history {

// "Přiřadit díl ke stroji": a material the machine's maintenance consumed
// becomes a spare part of the machine the consumed row belongs to (also in
// the whole-subtree view, where the parts list is linked to no machine),
// unless that machine lists the material already (case aside, active or not).
class ConsumedPartToMachine
{
public:
    struct Consumed
    {
        QString machine;  // IDstroje
        QString material; // KodMat
        QString name;     // the catalogue's name; empty: the code names the part
        QVariant module;  // KodModul
        QVariant group;   // SkMod
    };

    // parts: TDM.fftSoucasti. True when the part was added (one save scope),
    // false when the machine had it; the parts list then stands on it when
    // it shows it.
    static bool assign(core::data::Dataset &parts, core::db::Connection &connection,
                       const Consumed &row);
};

} // namespace machines::history
