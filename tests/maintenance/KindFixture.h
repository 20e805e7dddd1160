#pragma once

#include "ModuleFixture.h"

#include "core/modules/TDM.h"

namespace kindstest {

// The kind tables and the tables their rules read, an administrator logged
// in and the main data module over them; kinds are added by plain SQL.
class KindTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override;

    void addKind(const QString &name, const QString &type,
                 const QString &control = QStringLiteral("KAL"), const QVariantMap &more = {});
    core::data::TableDataset &kinds() { return dm->fftStupneUdrzby; }

    core::modules::TDM *dm = nullptr;
};

} // namespace kindstest
