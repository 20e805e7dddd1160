#pragma once

#include <QString>

#include <optional>

namespace core::db {
class Connection;
}
namespace core::modules {
class TDM;
}

namespace stock::cardtabs {

// One installation's repair of a receipt-batch number: its one material whose
// only batch was numbered 1 while the receipt line of one document belongs to
// batch 2. Which installation, material and document are workstation settings,
// kept with the installation rather than in the program.
class BatchNumberRepair
{
public:
    // The installation code (compared with Param.AdrKod), the material code
    // and the document number.
    static const QString installationSetting;
    static const QString materialSetting;
    static const QString documentSetting;

    struct Target
    {
        QString material;
        qint64 document = 0;
    };
    // The settings' target where this database is the installation named
    // (the data modules' installation rule); nothing where a setting is
    // missing.
    static std::optional<Target> configured(core::modules::TDM &main);

    BatchNumberRepair(core::db::Connection &connection, Target target);

    // Whether the command is offered on the material.
    bool offeredFor(const QString &material) const;
    // Numbers the material's batch and the document's line of it 2, in one
    // transaction, when the material is the target, its last batch number is
    // 1 and it has exactly one batch; otherwise writes nothing. Whether it
    // wrote.
    bool run(const QString &material);

private:
    core::db::Connection &m_connection;
    Target m_target;
};

} // namespace stock::cardtabs
