#pragma once

#include "ui/kit/RowLook.h"

#include <QDateTime>
#include <QVariant>

namespace core::data {
class Dataset;
}

namespace failures {

// The colours of the failure-report list (Param), stored as the settings
// store them (red in the lowest byte).
struct ReportListColours
{
    int resolved = 0, resolvedFont = 0;     // ColHlaVyr, ColHlaVyrF
    int unresolved = 0, unresolvedFont = 0; // ColHlaNev, ColHlaNevF
    int postponed = 0, postponedFont = 0;   // ColHlaOds, ColHlaOdsF
    int newAfterCheck = 0;                  // ColNovePoKontrolaDne
    int postponedAfterCheck = 0;            // ColOdsunPoKontrolaDne
    bool byCheckDate = false;               // JeColDleKontrolaDne
    bool returnedInRed = false;             // the installations that mark returned reports red

    // Reads the settings row (Param).
    static ReportListColours read(const core::data::Dataset &param);
};

// What a row of the list needs: its state and the colours of its report type
// and resolution type (null: the type has none).
struct ReportRowState
{
    bool vyrizeno = false, odsunuto = false, prevzato = false, jeVraceno = false;
    bool hasResolutionType = false;
    QDateTime kontrolaDne; // invalid when not filled
    QVariant typeColour, typeFont;
    QVariant resolutionColour, resolutionFont;
    QVariant resolutionAfterCheck, resolutionAfterCheckFont;

    // Reads the current row of the list dataset (its colour fields).
    static ReportRowState of(const core::data::Dataset &report);
    // Reads a row the grid draws, wherever the dataset stands.
    static ReportRowState at(const core::data::Dataset &reports, int row);
};

// How a whole row is drawn.
using ReportRowLook = ui::kit::RowLook;

// The picture in a row's indicator: documents (JeDok), a machine out of
// operation, both (the combined picture) or none.
enum class ReportRowGlyph { None, OutOfOperation, Documents, Both };

// The row colours by the report's state, later rules overriding earlier ones.
class ReportRowColours
{
public:
    static ReportRowGlyph glyph(bool documents, bool outOfOperation)
    {
        if (documents && outOfOperation)
            return ReportRowGlyph::Both;
        if (outOfOperation)
            return ReportRowGlyph::OutOfOperation;
        return documents ? ReportRowGlyph::Documents : ReportRowGlyph::None;
    }

    static constexpr int black = 0x000000;
    static constexpr int white = 0xFFFFFF;
    static constexpr int blue = 0xFF0000; // stored red-first
    static constexpr int red = 0x0000FF;

    static ReportRowLook look(const ReportRowState &row, const ReportListColours &colours,
                              const QDateTime &now);
    // The lists of the archive, by the report's state only (no type colours
    // and no check date): the archiving's selection takes every postponed
    // report not accepted, the archive's browser only those not resolved.
    enum class Postponed { NotAccepted, Open };
    static ReportRowLook archivedLook(const ReportRowState &row, const ReportListColours &colours,
                                      Postponed postponed);
};

} // namespace failures
