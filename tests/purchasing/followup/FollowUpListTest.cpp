#include "FollowUpFixture.h"

#include "purchasing/orders/Installation.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/TDBFinderEdit.h"

using namespace Qt::StringLiterals;

namespace {

class FollowUpListTest : public purchasingtest::FollowUpTest
{ };

TEST_P(FollowUpListTest, ATitleClickSortsNamesByTheInstallationsIndex)
{
    grant(issuing, u"JeOdesPoSchv"_s);
    approvedOrder(issuing);
    struct Case
    {
        bool alternateIndex;
        QString index;
    };
    const Case cases[] = {
        {false, u"byNazev"_s},
        {true, u"byNazev2"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alternateIndex);
        if (c.alternateIndex)
            beInstallation(
                purchasing::orders::settingOf(purchasing::orders::Installation::AlternateIndex));
        openList(u"Objednvkykodesln1"_s, [&](purchasing::TfrmObjKodeslani &form) {
            ui::forms::DatasetGrid &grid = *form.grid();
            Q_EMIT grid.titleClicked(grid.columns().indexOfField(u"Nazev"_s));
            EXPECT_EQ(form.list().orders().indexName(), c.index);
            EXPECT_EQ(form.locateEdit()->DataField(), u"Nazev"_s);
            form.accept();
        });
    }
}

VELMARIS_INSTANTIATE_BACKENDS(FollowUpListTest);

} // namespace
