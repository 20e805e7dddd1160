#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
struct AppContext;
}

namespace failures::entry {

// The people who work under the logged user's shared account (Operatori),
// offered as the report's "Kdo (EWO)" and as the analysis's "who". One with
// a password is asked for it, masked, before the choice is taken.
class ReportOperators
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    explicit ReportOperators(core::AppContext &context);

    // Their full names in order.
    QStringList names() const;
    // A name that is not one of them, or one without a password, passes;
    // otherwise the typed password must match (a cancelled box counts as
    // empty). False when it does not (told).
    bool confirm(const QString &fullName) const;

private:
    core::AppContext &m_context;
};

} // namespace failures::entry
