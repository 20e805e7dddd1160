#pragma once

#include "statistics/charts/ChartSettings.h"

#include <QFont>
#include <QString>
#include <QVariant>

class QDateEdit;
class QSettings;

namespace statistics {

// The settings of "MTBF", kept per workstation and user under "frmMTBF/":
// each tab reads and writes its own through them; the charts' fonts are
// shared by both tabs.
class MtbfSettings
{
public:
    explicit MtbfSettings(QSettings &registry);

    QVariant value(const char *name, const QVariant &fallback = {}) const;
    void setValue(const char *name, const QVariant &value);
    // A stored date into the edit; a missing or unreadable one leaves it.
    void readDate(const char *name, QDateEdit &edit) const;
    void writeDate(const char *name, const QDateEdit &edit);
    // A check box or a checkable item as stored; unstored: as it is.
    template<typename Checkable>
    void readTick(const char *name, Checkable &box) const
    {
        box.setChecked(value(name, box.isChecked()).toBool());
    }
    QFont titleFont() const;
    QFont labelFont() const;

private:
    charts::ChartSettings m_store;
};

} // namespace statistics
