#pragma once

#include "ModuleFixture.h"

#include <QTabWidget>
#include <QWidget>

#include <memory>

namespace overridestest {

// A form holding a control of every kind the overrides treat differently, as
// the designable screens place them: absolutely, by geometry.
struct FixtureForm
{
    FixtureForm();

    std::unique_ptr<QWidget> form;
    QWidget *control(const QString &name) const;
    QTabWidget *tabs() const;
};

class OverrideTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override;

    QVariant value(const QString &name, const QString &field, int lang = 1);
    void setValue(const QString &name, const QString &field, const QVariant &value, int lang = 1);
    int rowCount(int lang = 1);
};

} // namespace overridestest
