#pragma once

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

namespace core::data {
class DataModules;
}

namespace core::modules::tdmdiag {

// Whether the logged user may act on a failure report, use a report type, a
// resolution type or report on a machine: each tests one value against one of
// the user's rights filters (FiltrHlas, FiltrHlas2, FiltrHlas4-6 of the copy
// of the user's row made at login). An empty filter allows everything without
// reading anything. A refusal is told to the user ("Nemáte právo!") unless
// the report check is silenced by a bulk action; callers simply stop.
class FailureReportRightChecks
{
    Q_DECLARE_TR_FUNCTIONS(TfrmHlaseni)

public:
    explicit FailureReportRightChecks(data::DataModules &modules);

    // Work on the report (resolving and the ordinary actions).
    bool KontrolaPravaHlaseni(int vPorHlas);
    // The reports of the list KontrolaPravaHlaseni allows, asked by one
    // statement a few hundred reports, without a message; none where that
    // cannot be told at once (no user row, a filter that cannot be read): the
    // caller then asks report by report, which says why.
    std::optional<QSet<int>> allowedReports(const QList<int> &reports);
    // Take the report over.
    bool KontrolaPravaHlaseni2(int vPorHlas);
    bool KontrolaPravaHlaseni4(const QString &vTypHlas);
    bool KontrolaPravaHlaseni5(const QString &vTypRes);
    bool KontrolaPravaHlaseni6(const QString &vStroj);

    // A bulk resolve silences the first report check, a bulk take-over the
    // second: a report outside the filter is skipped without a message.
    bool silenceResolve = false;
    bool silenceTakeOver = false;

private:
    struct Check
    {
        QString filterField; // of the user's row
        QString table;
        QString keyField;
        bool userMacro; // "CurrUis" stands for the login
    };
    bool allowed(const Check &check, const QVariant &key, bool silenced);
    // The check's filter for the logged user; none without the user's row.
    std::optional<QString> filterOf(const Check &check) const;

    data::DataModules &m_modules;
};

} // namespace core::modules::tdmdiag
