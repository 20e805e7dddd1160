#pragma once

#include <QString>

namespace handheld::maintenance {

// The desktop's notification area as the new-report alarm uses it: one
// notification by name, presented and withdrawn.
class ReportNotice
{
public:
    virtual ~ReportNotice() = default;
    virtual void present(const QString &name, const QString &text) = 0;
    virtual void withdraw(const QString &name) = 0;
};

} // namespace handheld::maintenance
