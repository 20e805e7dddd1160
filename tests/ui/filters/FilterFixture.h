#pragma once

#include "ModuleFixture.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/modules/TDM.h"
#include "shell/StoredFilterNames.h"
#include "ui/filters/FilterDialog.h"

#include <QSettings>
#include <QTemporaryDir>

namespace filterstest {

// A database with machines, maintenance kinds, plan items and stored filters,
// the main data module over it and a logged-in user (2, not an administrator).
class FilterTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A stored filter of a user's list; returns its number.
    int storeFilter(const QVariantMap &values);
    int count(const QString &sql, const QVariantList &values = {});

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QSettings> registry;
    core::Texts texts;
    std::unique_ptr<core::AppContext> context;
    shell::StoredFilterNames names;
    ui::filters::FilterServices services;
    core::modules::TDM *dm = nullptr;
};

} // namespace filterstest
