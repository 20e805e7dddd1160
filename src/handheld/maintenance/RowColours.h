#pragma once

#include <QDate>
#include <QDateTime>
#include <QVariantMap>

#include <optional>

namespace handheld::remote {
class RemoteRows;
}

namespace handheld::maintenance {

// How a grid row is painted: fill and font colours as ARGB, the font's style.
struct RowLook
{
    quint32 fill = 0;
    quint32 font = 0xFF000000;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const RowLook &, const RowLook &) = default;
};

// The colours of the report and plan grids (table Param, Windows BGR), read
// at login, as the grids show them (opaque ARGB).
struct ListColours
{
    quint32 hlaNev = 0, hlaNevF = 0, hlaOds = 0, hlaOdsF = 0, odsunPoKontrolaDne = 0;
    bool colDleKontrolaDne = false;
    quint32 hlaVyr = 0, hlaVyrF = 0;
    quint32 plan1 = 0, planF1 = 0, plan2 = 0, planF2 = 0, plan3 = 0, planF3 = 0;
    int varovatDniPred = 0;

    // From the Param values of the login (keys in lower case).
    static ListColours fromParam(const QVariantMap &param);
};

// What a pending report's colours depend on: its flags, its check date and
// the colours of its type and resolution type (ARGB, none when unset).
struct PendingRow
{
    bool vyrizeno = false;
    bool odsunuto = false;
    bool prevzato = false;
    bool jeVraceno = false;
    bool hasTypRes = false;
    QDateTime kontrolaDne;
    std::optional<quint32> typHlas;
    std::optional<quint32> typRes;
    std::optional<quint32> typResPoKontrole;

    // A row of tblNevyrHlas.
    static PendingRow of(const remote::RemoteRows &rows, int row);
};

// The row colours of the report and plan grids, computed per row from the
// row's own values (no further reads).
class RowColours
{
public:
    // GridNevyrHlasGetCellLayout; none for a resolved row (the grid's look).
    static std::optional<RowLook> pending(const PendingRow &row, const ListColours &colours,
                                          const QDateTime &now);
    // GridVyrHlasGetCellLayout: not taken over in the resolved colours (the
    // font style the grid's), taken over white and black.
    static RowLook resolved(bool prevzato, const ListColours &colours);
    // GridPlanGetCellLayout: by the planned date and its tolerance in days;
    // none for the grid's normal look.
    static std::optional<RowLook> plan(const QDate &datumP, const QVariant &tolerance,
                                       const QDate &today, const ListColours &colours);
};

} // namespace handheld::maintenance
