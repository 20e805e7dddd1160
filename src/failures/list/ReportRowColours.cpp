/*
 * Decides how a report row is drawn in two steps: its fields are gathered into a plain state, then
 * look or archivedLook picks the colours from that state and the settings. Both ways of reading
 * the state share one field mapping and differ only in whether values come from the current row or
 * a numbered one. The look is assigned repeatedly from top to bottom, so the order of the blocks
 * is their priority.
 */
#include "failures/list/ReportRowColours.h"

#include "core/data/Dataset.h"
#include "core/modules/tdmdiag/FailureReportRules.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// The list's colour fields read the tooltip colour where a type has none.
bool hasColour(const QVariant &colour)
{
    return !colour.isNull()
        && colour.toInt() != core::modules::tdmdiag::FailureReportRules::tooltipBackground;
}

// A field's value, null for an empty or missing field.
using Reader = std::function<QVariant(const QString &field)>;

// A null value reads as false or as an empty text here, so a dataset lacking one of these fields
// still gives a usable state.
ReportRowState stateFrom(const Reader &value)
{
    ReportRowState row;
    row.vyrizeno = value(u"Vyrizeno"_s).toBool();
    row.odsunuto = value(u"Odsunuto"_s).toBool();
    row.prevzato = value(u"Prevzato"_s).toBool();
    row.jeVraceno = value(u"JeVraceno"_s).toBool();
    row.hasResolutionType = !value(u"TypRes"_s).toString().isEmpty();
    const QVariant check = value(u"KontrolaDne"_s);
    if (!check.isNull())
        row.kontrolaDne = check.toDateTime();
    row.typeColour = value(u"ColorTypHlasCalc"_s);
    row.typeFont = value(u"ColorFTypHlasCalc"_s);
    // Without a resolution type these stay null, which hasColour() takes as no colour, and the
    // settings colours apply.
    if (row.hasResolutionType) {
        row.resolutionColour = value(u"ColorTypResCalc"_s);
        row.resolutionFont = value(u"ColorFTypResCalc"_s);
        row.resolutionAfterCheck = value(u"Color2TypResCalc"_s);
        row.resolutionAfterCheckFont = value(u"Color2FTypResCalc"_s);
    }
    return row;
}

} // namespace

ReportListColours ReportListColours::read(const core::data::Dataset &param)
{
    const auto colour = [&](const QString &field) { return param[field].asInt(); };
    // returnedInRed is not read from the row: it stays false unless the caller sets it afterwards.
    ReportListColours c;
    c.resolved = colour(u"ColHlaVyr"_s);
    c.resolvedFont = colour(u"ColHlaVyrF"_s);
    c.unresolved = colour(u"ColHlaNev"_s);
    c.unresolvedFont = colour(u"ColHlaNevF"_s);
    c.postponed = colour(u"ColHlaOds"_s);
    c.postponedFont = colour(u"ColHlaOdsF"_s);
    c.newAfterCheck = colour(u"ColNovePoKontrolaDne"_s);
    c.postponedAfterCheck = colour(u"ColOdsunPoKontrolaDne"_s);
    c.byCheckDate = param[u"JeColDleKontrolaDne"_s].asBool();
    return c;
}

ReportRowState ReportRowState::of(const core::data::Dataset &report)
{
    return stateFrom([&report](const QString &field) {
        const core::data::Field *f = report.findField(field);
        return f && !f->isNull() ? f->value() : QVariant();
    });
}

ReportRowState ReportRowState::at(const core::data::Dataset &reports, int row)
{
    return stateFrom([&reports, row](const QString &field) {
        const core::data::Field *f = reports.findField(field);
        return f ? reports.valueAt(row, f->index()) : QVariant();
    });
}

ReportRowLook ReportRowColours::look(const ReportRowState &row, const ReportListColours &colours,
                                     const QDateTime &now)
{
    // A check date equal to now already counts as passed; one not filled in never does.
    const bool checkPassed = row.kontrolaDne.isValid() && row.kontrolaDne <= now;
    ReportRowLook look;
    if (row.vyrizeno) {
        // The values are row colour, font colour, bold and underline, in that order.
        look = {colours.resolved, colours.resolvedFont, false, false};
    } else {
        if (hasColour(row.typeColour))
            look = {row.typeColour.toInt(), row.typeFont.toInt(), true, false};
        else
            look = {colours.unresolved, colours.unresolvedFont, true, false};
        // A passed check date replaces the report type's colour, but only with the setting on and
        // only for unresolved reports.
        if (colours.byCheckDate && checkPassed) {
            if (hasColour(row.resolutionAfterCheck))
                look = {row.resolutionAfterCheck.toInt(), row.resolutionAfterCheckFont.toInt(),
                        false, false};
            else
                look = {colours.newAfterCheck, colours.unresolvedFont, true, false};
        }
    }
    // A report both resolved and accepted loses the resolved colours and is drawn plain.
    if (row.vyrizeno && row.prevzato)
        look = {white, black, false, false};
    // An open postponed report discards whatever was chosen above. With no resolution type,
    // byCheckDate on, a check at 8:00 and now 9:00, the row first gets newAfterCheck in bold, then
    // postponedAfterCheck in black without bold.
    const bool postponedOpen = row.odsunuto && !row.prevzato && !row.vyrizeno;
    if (postponedOpen) {
        if (row.hasResolutionType) {
            if (hasColour(row.resolutionColour))
                look = {row.resolutionColour.toInt(), row.resolutionFont.toInt(), false, false};
            else
                look = {colours.postponed, colours.postponedFont, false, false};
            // With a resolution type the passed check counts whatever byCheckDate says; that
            // setting is asked only in the branch without one.
            if (checkPassed && hasColour(row.resolutionAfterCheck))
                look = {row.resolutionAfterCheck.toInt(), row.resolutionAfterCheckFont.toInt(),
                        false, false};
        } else if (colours.byCheckDate && checkPassed) {
            look = {colours.postponedAfterCheck, black, false, false};
        } else {
            look = {colours.postponed, colours.postponedFont, false, false};
        }
    }
    // Only the font changes here, so the row keeps the background chosen above. Resolved is not
    // tested, so a resolved report can be marked too.
    if (row.odsunuto && !row.prevzato && row.jeVraceno) {
        look.font = colours.returnedInRed ? red : blue;
        look.bold = true;
        look.underline = true;
    }
    return look;
}

ReportRowLook ReportRowColours::archivedLook(const ReportRowState &row,
                                             const ReportListColours &colours, Postponed postponed)
{
    ReportRowLook look = row.vyrizeno
        ? ReportRowLook{colours.resolved, colours.resolvedFont, false, false}
        : ReportRowLook{colours.unresolved, colours.unresolvedFont, true, false};
    if (row.vyrizeno && row.prevzato)
        look = {white, black, false, false};
    // For a report postponed, resolved and not accepted, NotAccepted gives the postponed colours,
    // while Open leaves the resolved ones.
    const bool postponedRow =
        row.odsunuto && !row.prevzato && (postponed == Postponed::NotAccepted || !row.vyrizeno);
    if (postponedRow)
        look = {colours.postponed, colours.postponedFont, false, false};
    // Unlike in look(), the background is replaced as well, so a returned report has the postponed
    // colour in both modes, even when resolved.
    if (row.odsunuto && !row.prevzato && row.jeVraceno)
        look = {colours.postponed, blue, true, true};
    return look;
}

} // namespace failures
