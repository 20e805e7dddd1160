/*
 * Keeps the report's values from before the pickers change them. opened comes first and drops what
 * an earlier report left; the record methods read the dataset as it stands, so they must run
 * before the new value is set.
 */
#include "failures/entry/ResolveChanges.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

using namespace Qt::StringLiterals;

namespace failures::entry {

void ResolveChanges::opened(const core::data::Dataset &report)
{
    reset();
    PuvSafety = report[u"Safety"_s].asBool();
    PuvKontrolaDne = report[u"KontrolaDne"_s].asDateTime();
}

void ResolveChanges::recordResolution(const core::data::Dataset &report)
{
    ZmenaTypRes = true;
    PuvTypRes = report[u"TypRes"_s].asString();
    PuvNazevTypRes = report[u"NazevTypResLookUp"_s].asString();
}

void ResolveChanges::recordType(const core::data::Dataset &report)
{
    ZmenaTypHlas = true;
    PuvTypHlas = report[u"TypHlas"_s].asString();
    PuvNazevTypHlas = report[u"NazevTypHlasLookUp"_s].asString();
}

void ResolveChanges::recordAnalysis(int level, const QString &present)
{
    // Levels 1 to 4 map to indexes 0 to 3; another level is ignored and would otherwise write
    // outside the arrays.
    if (level < 1 || level > 4)
        return;
    ZmenaRozbTyp[level - 1] = true;
    PuvRozbTyp[level - 1] = present;
}

} // namespace failures::entry
