#pragma once

#include <QString>
#include <QStringList>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::card {

// The spare parts of the current machine (TDM.fftSoucasti, active parts
// only): materials of the catalogue added from a choice or from the
// machine's maintenance kinds, and the parts copied to other machines. Each
// multi-row change is one transaction; the material code is compared case
// aside against the parts the list shows.
class SpareParts
{
public:
    SpareParts(core::data::Dataset &parts, core::db::Connection &connection);

    // The catalogue's current material, without ticks: the current part (a
    // new one on an empty list) takes its code and name.
    void replaceCurrent(const QString &material);
    // Ticked materials: each the machine lacks becomes a part. Returns how
    // many were added.
    int addMaterials(const QStringList &materials);
    // The material of the machine's five kind slots, then of its repair
    // kinds (StrojeProf), each the machine lacks with its module. Existing
    // parts are never changed. Returns how many were added.
    int addKindsMaterial(const QString &machine);
    // The machine's active parts onto each target: with overwrite every part
    // of the target goes first; otherwise a material the target holds (also
    // as an inactive part) is skipped. One transaction for all targets.
    // Returns how many parts were written.
    static int copyTo(core::db::Connection &connection, const QString &source,
                      const QStringList &targets, bool overwrite);

private:
    QString materialName(const QString &material) const;

    core::data::Dataset &m_parts;
    core::db::Connection &m_connection;
};

} // namespace machines::card
