/*
 * Describes the kinds register to the shared documents tab: which rows it lists, which master
 * dataset they follow and how the owner is named. The readOnly callable captures the data module
 * by reference and reads the current row's lock at every call.
 */
#include "maintenance/forms/KindDocumentsOwner.h"

#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "maintenance/forms/KindsData.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

ui::forms::DocumentsTab::Owner kindDocumentsOwner(core::AppContext &context)
{
    core::modules::TDM &dm = kindsModule(context);
    return {.documents = dm.nxDokumentyUdr,
            .master = dm.fftStupneUdrzby,
            .caption = QCoreApplication::translate("TfrmStupneUdrzby", "Druh údržby :"),
            .nameField = u"Nazev"_s,
            .ownerField = u"Nazev"_s,
            .area = u"DrUdr"_s,
            .readOnly = [&dm] {
                return dm.fftStupneUdrzby[u"Zamek"_s].asBool() || dm.loggedUserReadOnly();
            }};
}

} // namespace maintenance::forms
