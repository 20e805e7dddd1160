#pragma once

#include "ModuleFixture.h"

#include "core/modules/TDM.h"

namespace codetreestest {

// The code-tree tables, the machines and the main data module over them.
class CodeTreeTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override;

    // A node by plain SQL; returns its key.
    qint64 addNode(const QString &table, const QString &code, qint64 parent,
                   const QVariantMap &more = {});
    void addMachine(const QString &number, const QVariantMap &more = {});
    int count(const QString &sql, const QVariantList &values = {});

    core::modules::TDM *dm = nullptr;
};

} // namespace codetreestest
