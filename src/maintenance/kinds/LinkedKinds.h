#pragma once

#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::kinds {

// The kind a diagnostic kind is linked with (SpojenyDruhUdrzby): a "DGP"
// kind names its main "DG" kind, and no two "DGP" kinds name the same one.
class LinkedKinds
{
public:
    LinkedKinds(const core::db::Connection &connection, core::Prompt &prompt);

    // The control of the kinds a kind of this control may be linked with:
    // "DGP" for "DG", "DG" for "DGP", empty for other controls (the list
    // keeps what it had).
    static QString partnerControl(const QString &control);

    // After the current kind (in edit) chose `chosen`: for a "DGP" kind each
    // other kind that already names it is warned about and the link emptied;
    // otherwise differing PeriodaDg and TolerDg are warned about and the link stays.
    void check(core::data::Dataset &kind, const QString &chosen);

private:
    const core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace maintenance::kinds
