/*
 * Creates a repair record's PM card and stores its photo, both through the shared cursor nxPMcard.
 * tabVisited() gathers the worker's profession first, then writes the card and the record's flag
 * in one scope. loadPhoto() decodes the chosen file, lets photoSize() decide whether it must
 * shrink, and posts the bytes into the card's row.
 */
#include "maintenance/entry/followups/PmCardCreation.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

PmCardCreation::PmCardCreation(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

bool PmCardCreation::tabVisited()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &card = m_modules.get<core::modules::TDMdiag>().nxPMcard;
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    if (!card.isActive())
        card.open();
    if (!card.isEmpty())
        return true;
    // On No the dataset is closed again, so the next visit reopens it, finds it empty and repeats
    // the question.
    if (!m_prompt.confirm(tr("Chcete vyplnit PM kartu?"))) {
        card.close();
        return false;
    }
    core::db::Connection &db = m_modules.context().connection;
    const bool signedIn = dm.fftUISall.isActive() && !dm.fftUISall.isEmpty();
    QString profession;
    QString professionName;
    if (signedIn && !dm.fftUISall[u"OsCis"_s].isNull()) {
        // The left join keeps a worker whose profession code has no row in Profese; the code is
        // then stored with an empty name.
        auto worker =
            db.select(u"SELECT p.KodProfs, f.NazevProfs FROM Pracovnici p LEFT JOIN Profese f ON "
                      "f.KodProfs = p.KodProfs WHERE p.OsobniCislo = ?"_s,
                      {dm.fftUISall[u"OsCis"_s].value()});
        if (worker->next()) {
            profession = worker->value(0).toString();
            professionName = worker->value(1).toString();
        }
    }
    const int report = record[u"PorHlas"_s].asInt();
    core::db::SaveScope scope(db, core::data::rereadCursors({&card, &record}));
    card.append();
    card[u"Nazev"_s] = record[u"NazevStroje"_s].value();
    card[u"NaklStredisko"_s] = record[u"NaklStredisko"_s].value();
    card[u"UIS"_s] = signedIn ? dm.fftUISall[u"CELEJMENO"_s].value() : QVariant();
    // A record without a failure report has 0 here, and the card then gets neither a report number
    // nor fault data.
    if (report != 0) {
        auto linked =
            db.select(u"SELECT Kdy, ZkratkaHlas FROM Hlaseni WHERE PorHlas = ?"_s, {report});
        card[u"PorHlas"_s] = report;
        if (linked->next()) {
            card[u"DatPoruchy"_s] = QDateTime(linked->value(0).toDateTime().date(), QTime(0, 0));
            card[u"NazevPoruchy"_s] = linked->value(1);
        }
    }
    card[u"KodProfs"_s] = profession;
    card[u"NazevProfs"_s] = professionName;
    card.post();
    if (!record.isEditing())
        record.edit();
    // Set in the same scope as the card, the counterpart of PmCardActions::remove(), which clears
    // it.
    record[u"BoolSAP"_s] = true;
    record.post();
    scope.commit();
    return true;
}

QSize PmCardCreation::photoSize(const QSize &picture)
{
    // Width is tested first, so a narrow picture stays as it is however tall: 300 x 1000 is
    // unchanged. Otherwise 640 x 480 gets the factor 0.5 and becomes 320 x 240, while 480 x 960
    // gets 0.25 and becomes 120 x 240. A square counts as wide, so 640 x 640 becomes 320 x 320.
    if (picture.width() <= 320)
        return picture;
    const double factor =
        picture.height() > picture.width() ? 240.0 / picture.height() : 320.0 / picture.width();
    return {int(picture.width() * factor), int(picture.height() * factor)};
}

bool PmCardCreation::loadPhoto(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened leaves the bytes empty, so decoding fails and the user gets the
    // same warning as for a wrong format.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QBuffer source;
    source.setData(bytes);
    QImageReader reader(&source, "jpeg");
    const QImage picture = reader.read();
    if (picture.isNull()) {
        m_prompt.warning(tr("Soubor %1 není obrázek JPEG.").arg(path));
        return false;
    }
    // A picture that needs no scaling is stored byte for byte, without the loss of a second JPEG
    // compression.
    QByteArray stored = bytes;
    const QSize size = photoSize(picture.size());
    if (size != picture.size()) {
        stored.clear();
        QBuffer target(&stored);
        target.open(QIODevice::WriteOnly);
        // The target size already carries the proportions, so the ratio can be ignored here.
        picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&target, "JPEG");
    }
    core::data::TableDataset &card = m_modules.get<core::modules::TDMdiag>().nxPMcard;
    if (!card.isEditing())
        card.edit();
    card[u"Foto"_s].setValue(QVariant(stored));
    card.post();
    return true;
}

} // namespace maintenance::entry::followups
