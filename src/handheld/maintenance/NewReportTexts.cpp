/*
 * Each call looks its text up through tr() again, so the result follows the translator installed
 * at that moment.
 */
#include "handheld/maintenance/NewReportTexts.h"

#include <QDir>

namespace handheld::maintenance {

QString NewReportTexts::text(Id id)
{
    // The second argument of tr() is a disambiguation that takes part in the lookup, so it has to
    // match the entry in the translation files.
    switch (id) {
    case MaxDveFotografie: return tr("Lze zadat max 2 fotografie.", "IDS_552");
    case VymazatHlaseni: return tr("Opravdu vymazat rozepsané hlášení?", "IDS_575");
    case HlasovaZprava: return tr("[Hlášení obsahuje hlasovou zprávu]", "IDS_1070");
    case VideoZprava: return tr("[Hlášení obsahuje video]", "IDS_1072");
    case UdrzbaHlasovaZprava: return tr("[Údržba obsahuje hlasovou zprávu]", "IDS_1075");
    case UdrzbaVideo: return tr("[Údržba obsahuje video]", "IDS_1078");
    case VymazatHlasovouZpravu: return tr("Vymazat hlasovou zprávu?", "IDS_1373");
    }
    // Reached only by a value outside the enumerators, which gives an empty string.
    return {};
}

QString NewReportTexts::fillEwo()
{
    return tr("Vyplňte i EWO formulář");
}

QString NewReportTexts::noMicrophone()
{
    return tr("Audio capturing device not available");
}

QString NewReportTexts::recordingNotSaved()
{
    return tr("Hlasová zpráva se neuložila.");
}

QString NewReportTexts::badDate(const QString &format)
{
    // The format is put in after the translation, so a translated text has to keep its %1.
    return tr("Datum zadejte ve tvaru %1.").arg(format);
}

QString NewReportTexts::badTime()
{
    return tr("Čas zadejte ve tvaru hh:mm.");
}

QString NewReportTexts::notAPicture(const QString &path)
{
    return tr("Soubor \"%1\" není obrázek.").arg(QDir::toNativeSeparators(path));
}

} // namespace handheld::maintenance
