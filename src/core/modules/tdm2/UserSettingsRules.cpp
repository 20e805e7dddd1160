/*
 * Prepares the tables kept per user and guards deletion of import rows. Several cursors follow the
 * user list fftUISall through KODUIS, so moving to another user moves them too. The SMS domains
 * are read once when the object is built, and the calculated-field handlers use them for every
 * row, so the object must live as long as those handlers can run.
 */
#include "core/modules/tdm2/UserSettingsRules.h"

#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"

#include <QCoreApplication>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;

UserSettingsRules::UserSettingsRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_sms(SmsAddress::read(dm.context().registry))
{
    TDM &main = dm.modules().get<TDM>();
    for (data::TableDataset *writable :
         {&dm.fftUisParam, &dm.fftUisParamAll, &dm.tblUiStRightFiltry, &dm.nxMenuRights,
          &dm.nxHlasImpRuc})
        writable->setTag(1);

    dm.fftUisParam.setIndexName(u"byDefault"_s);
    dm.fftUisParam.setMaster(&main.fftUISall, u"KODUIS"_s);
    dm.fftUisParam.setIdentificationFields(u"KodUIS"_s);
    dm.fftUisParamAll.setIndexName(u"byDefault"_s);
    dm.tblUiStRightFiltry.setIndexFieldNames(u"KODUIS"_s);
    dm.tblUiStRightFiltry.setMaster(&main.fftUISall, u"KODUIS"_s);
    dm.tblUiStRightFiltry.setIdentificationFields(u"KODUIS"_s);
    dm.nxMenuRights.setIndexName(u"byItem"_s);
    dm.fftPracRightsAll.setIndexName(u"byKODUIS"_s);
    dm.tblPracRights.setIndexFieldNames(u"KODUIS"_s);
    dm.tblPracRights.setMaster(&main.fftUISall, u"KODUIS"_s);

    // The linked cursor and the whole-table cursor get the same field and handler, so a user shows
    // the same address in both.
    for (data::TableDataset *settings : {&dm.fftUisParam, &dm.fftUisParamAll}) {
        settings->addCalculatedField(u"TvarEmailSMS"_s, data::FieldType::String, 100);
        settings->events.onCalcFields += [this](Dataset &row) {
            // Operator decides which of the other values count: for "O2" the result is Mobil, an @
            // and the stored domain, and RegJmeno and SMSbrana are ignored. SMSbrana serves as the
            // domain of the company gateway.
            row[u"TvarEmailSMS"_s] =
                m_sms.address(row[u"Operator"_s].asString(), row[u"Mobil"_s].asString(),
                              row[u"RegJmeno"_s].asString(), row[u"SMSbrana"_s].asString());
        };
    }
    lookUps.addLookup(dm.fftUisParamAll, u"TypUisLookUp"_s, u"Uis"_s, u"FF$PRIMARY"_s, u"KodUIS"_s,
                      u"TypUIS"_s);

    data::TableDataset &imports = dm.nxHlasImpRuc;
    imports.setIndexName(u"byDefault"_s);
    imports.setMaster(&main.fftUISall, u"KODUIS"_s);
    imports.events.beforeDelete += [&dm](Dataset &) {
        // The running import deletes rows itself and must not stop at a question.
        if (dm.ImportHlaseniBezi)
            return;
        Prompt &prompt = dm.context().prompt;
        // Any answer but Yes throws Abort, which leaves the handler before the delete happens; the
        // second question is then not asked.
        if (prompt.ask(TDM2::tr("Chcete odstranit aktuální řádek importu!") + u"\n\r"_s
                           + TDM2::tr("Opravdu odstranit?"),
                       Prompt::Buttons::YesNo, Prompt::Icon::Warning)
            != Prompt::Answer::Yes)
            throw data::Abort();
        data::requireYes(prompt,
                         QCoreApplication::translate(
                             "TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
    };
}

} // namespace core::modules::tdm2
