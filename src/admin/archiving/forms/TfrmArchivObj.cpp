/*
 * Moves purchase orders into the archive or brings archived ones back, with one form for both
 * directions. The direction given to the constructor decides the table listed, the caption of the
 * run button, the questions and messages, and whether the run calls archive or restore. "OK"
 * narrows the list to a range of order numbers, and the run uses that chosen range. The lists are
 * read again after each run, and success is reported only when the run went through.
 */
#include "admin/archiving/forms/TfrmArchivObj.h"

#include "admin/archiving/ArchivingRun.h"
#include "admin/archiving/OrderArchive.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMarchiv.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/WindowPlacement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace admin::archiving {

// The base class needs its table before m_direction is set, so the choice is made from the
// parameter: ObjH holds the rows to archive, ObjHa the rows to bring back.
TfrmArchivObj::TfrmArchivObj(core::AppContext &appContext, Direction direction, QWidget *owner)
    : ArchiveSelectionDialog(appContext, direction == Direction::Archive ? u"ObjH"_s : u"ObjHa"_s,
                             u"byDefault"_s, owner)
    , m_direction(direction)
{
    setObjectName(u"TfrmArchivObj"_s);
    setWindowTitle(tr("Archivace"));
    setMinimumSize(694, 482);
    addKeyRange(tr("Objednávka č."), tr("-"), u"CisObj"_s);
    // QT_TRANSLATE_NOOP only marks a title for the translation files and leaves the source text in
    // place. The context passed after the list must therefore equal the one in the macros, or a
    // lookup finds no translation. The entries stay literal because the extraction tool reads the
    // source text.
    setListColumns(
        {{u"CisObj"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "č.")},
         {u"PCisObj"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Podnik.č.obj.")},
         {u"CisPopt"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Č.poptávky")},
         {u"CisPozad"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Č.požadavku")},
         {u"Partner"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Partner")},
         {u"Nazev"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Název")},
         {u"PlatebPodm"_s,
          QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Platební podmínky")},
         {u"KdoVyst"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Vystavil")},
         {u"DatVyst"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Vystaveno")},
         // Further columns under the program's own field titles.
         {u"KontOsoba"_s},
         {u"KdoPrezkum"_s},
         {u"KdyPrezkum"_s},
         {u"DatOdesl"_s},
         {u"FormOdesl"_s},
         {u"JeOdeslano"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Odesláno?")},
         {u"PlnitOd"_s},
         {u"PlnitDo"_s},
         {u"JeKon"_s},
         {u"DatKon"_s},
         {u"TypObj"_s},
         {u"Termin"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Termín")},
         {u"Mena"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Měna")},
         {u"KcNab"_s},
         {u"KcPrij"_s},
         {u"Zapsal"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Zapsal")},
         {u"PorHlas"_s},
         {u"EvidCislo"_s},
         {u"NaklStred"_s},
         {u"PorPoh"_s},
         {u"JeFakt"_s},
         {u"Doprava"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Doprava")},
         {u"Smlouva"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Smlouva")},
         {u"Priorita"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Priorita")},
         {u"Skupina"_s, QT_TRANSLATE_NOOP("admin::archiving::TfrmArchivObj", "Skupina")}},
        "admin::archiving::TfrmArchivObj");
    // removeCurrent does nothing in this form, so its button is not offered.
    removeButton()->hide();
    if (direction == Direction::Restore)
        archiveButton()->setText(tr("Dearchivace"));
    // Both directions are one form: one size and place for both.
    new ui::forms::WindowPlacement(*this, appContext.registry);
}

void TfrmArchivObj::applySelection()
{
    applyKeyRange();
}

void TfrmArchivObj::archiveSelection()
{
    core::data::TableDataset &orders = rows();
    if (orders.isEmpty())
        return;
    core::Prompt &prompt = context().prompt;
    const bool archiving = m_direction == Direction::Archive;
    const QString question = archiving
        ? tr("Chcete opravdu archivovat vybrané objednávky?", "IDS_0")
        : tr("Chcete opravdu dearchivovat (vrátit z archivu do ostrých dat)?", "IDS_29");
    // The second question comes only after a yes to the first, and a no to either leaves before
    // anything is touched. The count is that of the rows now listed.
    if (!prompt.confirm(question + u"\n\r"_s + tr("počet vět ve výběru : ", "IDS_1")
                        + QString::number(orders.recordCount()))
        || !prompt.confirm(tr("Opravdu provést?", "IDS_3")))
        return;
    // Without an "OK" before it, the range stays empty and stands for every order. After "OK" on
    // 10 to 20 it is Range{10, 20}, in both directions alike.
    std::optional<OrderArchive::Range> range;
    if (const auto chosen = chosenKeyRange())
        range = OrderArchive::Range{chosen->first, chosen->second};
    core::db::Connection &connection = context().connection;
    const bool done = runWithProgress(archiving ? tr("Chyba archivace! Zkuste znovu.", "IDS_10")
                                                : tr("Chyba dearchivace! Zkuste znovu.", "IDS_39"),
                                      [&](const service::RunProgress &progress) {
                                          OrderArchive orderArchive(connection);
                                          // The conditional only picks which call to make; both
                                          // get the same range and tell their steps to the same
                                          // progress object.
                                          archiving ? orderArchive.archive(range, progress)
                                                    : orderArchive.restore(range, progress);
                                      });
    // Both directions hand over the same shared dataset, and they do so even when the run failed,
    // before the early return below.
    refreshAfterRun(ui::forms::dataModules(context()).get<core::modules::TDMarchiv>().nxObjHa);
    if (!done)
        return;
    prompt.message(archiving ? tr("Archivace proběhla úspěšně.", "IDS_8")
                             : tr("Dearchivace proběhla úspěšně.", "IDS_37"));
    showListing(context());
}

} // namespace admin::archiving
