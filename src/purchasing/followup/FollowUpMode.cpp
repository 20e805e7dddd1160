/*
 * Turns a mode into its screen texts, right flag, state flag and default filter, built anew on
 * every call with nothing kept between calls.
 */
#include "purchasing/followup/FollowUpMode.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace purchasing::followup {

FollowUpModeInfo modeInfo(FollowUpMode mode)
{
    switch (mode) {
    case FollowUpMode::Send:
        // The values fill FollowUpModeInfo by position, so their order has to match the struct;
        // two swapped texts would still compile. The texts are just marked for translation, and
        // the caller has to translate them in the context marked here.
        return {QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Objednávky k odeslání"),
                QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Seznam objednávek k odeslání"),
                QT_TRANSLATE_NOOP("TfrmMain", "Žádné objednávky k odeslání."),
                u"JeOdesPoSchv"_s,
                u"JeOdeslano"_s,
                u"JeOdeslano = false AND JeSchvaleno = true"_s};
    case FollowUpMode::Close:
        return {QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Objednávky k ukončení"),
                QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Seznam objednávek k ukončení"),
                QT_TRANSLATE_NOOP("TfrmMain", "Žádné objednávky k ukončení."),
                u"JeUkonObj"_s,
                u"JeKon"_s,
                u"JeKon = false AND JeSchvaleno = true"_s};
    case FollowUpMode::Invoice:
        return {QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "Objednávky k zápisu fakturace"),
                QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani",
                                  "Seznam objednávek k zápisu fakturace"),
                QT_TRANSLATE_NOOP("TfrmMain", "Žádné objednávky k zápisu fakturce."),
                u"JeZapFakt"_s,
                u"JeFakt"_s,
                u"JeFakt = false AND JeSchvaleno = true"_s};
    }
    // Reached just for a value outside the enum: null text pointers and empty strings.
    return {};
}

} // namespace purchasing::followup
