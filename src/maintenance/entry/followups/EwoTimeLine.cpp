/*
 * Static helpers read and write the time-line fields of the analysis row passed in and keep no
 * state between calls. The order in steps() drives previousStep(), from which calendarPreset()
 * finds the day to propose. The two writing helpers join an edit that is already open and post at
 * once, so other changes pending on the row are stored with theirs.
 */
#include "maintenance/entry/followups/EwoTimeLine.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

namespace {

// 30 December 1899 is day zero of Delphi and OLE dates, so a value on that day counts as not
// filled in, just like null.
bool isSet(const core::data::Dataset &ewo, const QString &field)
{
    const QDateTime value = ewo[field].asDateTime();
    return !ewo[field].isNull() && value.isValid() && value.date() > QDate(1899, 12, 30);
}

} // namespace

const QStringList &EwoTimeLine::steps()
{
    static const QStringList fields{u"ZacPoruchy"_s,  u"PrevPoruchy"_s, u"ZacDiag"_s,
                                    u"Demontaz"_s,    u"Vyskladnen"_s,  u"Montaz"_s,
                                    u"StartStroje"_s, u"StartVyr"_s};
    return fields;
}

QString EwoTimeLine::previousStep(const QString &field)
{
    // An unknown name gives -1 and drops out together with the first two steps; ZacDiag, at index
    // 2, gives PrevPoruchy.
    const qsizetype at = steps().indexOf(field);
    return at >= 2 ? steps().at(at - 1) : QString();
}

std::optional<QDateTime> EwoTimeLine::calendarPreset(const core::data::Dataset &ewo,
                                                     const QString &field)
{
    const QString previous = previousStep(field);
    if (previous.isEmpty() || ewo.isEmpty() || !isSet(ewo, previous) || isSet(ewo, field))
        return std::nullopt;
    return QDateTime(ewo[previous].asDateTime().date(), QTime(0, 0));
}

QString EwoTimeLine::display(const QDateTime &value)
{
    return value.isValid() ? value.toString(u"dd.MM.yy hh:mm"_s) : QString();
}

QString EwoTimeLine::fillCaption(const core::data::Dataset &ewo)
{
    return tr("Naplnit ")
        + (ewo.isEmpty() || !isSet(ewo, u"ZacDiag"_s) ? QString()
                                                      : display(ewo[u"ZacDiag"_s].asDateTime()));
}

void EwoTimeLine::fillFromDiagnosis(core::data::TableDataset &ewo, const QString &field)
{
    if (ewo.isEmpty())
        return;
    if (!ewo.isEditing())
        ewo.edit();
    ewo[field] = ewo[u"ZacDiag"_s].value();
    ewo.post();
}

CountermeasureReports::Mark EwoTimeLine::toggled(CountermeasureReports::Mark mark)
{
    using Mark = CountermeasureReports::Mark;
    // Lime is not remembered: two switches starting from Lime go to Excluded and then end at
    // White.
    return mark == Mark::Excluded ? Mark::White : Mark::Excluded;
}

void EwoTimeLine::setOwner(core::data::TableDataset &ewo, int n, const QString &surname,
                           const QString &name)
{
    if (n < 1 || n > 6 || ewo.isEmpty())
        return;
    if (!ewo.isEditing())
        ewo.edit();
    ewo[u"OpaProKdo"_s + QString::number(n)] = surname + u' ' + name;
    ewo.post();
}

} // namespace maintenance::entry::followups
