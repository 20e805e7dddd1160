/*
 * Builds the sample form and the database helpers shared by the override tests. FixtureForm fills
 * a plain widget with named children, and the helpers read, change and count rows of the
 * FormEditor table that SetUp creates. Names tie the two together: a control's object name is the
 * key for control() on the form and for the Name column in the table.
 */
#include "OverrideFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace overridestest {

namespace {

template<typename Widget>
Widget *make(QWidget *parent, const QString &name, QRect place)
{
    // The parent takes ownership, so the returned pointer is only for further setup and must not
    // be deleted.
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

} // namespace

FixtureForm::FixtureForm()
    : form(std::make_unique<QWidget>())
{
    form->setObjectName(u"frmTest"_s);
    form->resize(600, 400);
    make<QLabel>(form.get(), u"Label1"_s, {10, 10, 80, 16})->setText(u"Název"_s);
    make<QLabel>(form.get(), u"lVet"_s, {10, 30, 80, 16})->setText(u"0 z 0"_s);
    make<QLabel>(form.get(), u"Label2"_s, {10, 50, 80, 16})->hide();
    make<QLabel>(form.get(), u"Label3"_s, {10, 70, 80, 16})->setProperty("tag", -1);
    auto *tabs = make<QTabWidget>(form.get(), u"PageControl1"_s, {10, 100, 500, 250});
    // Created without a parent; addTab() below takes the page over.
    auto *page1 = new QWidget;
    page1->setObjectName(u"TabSheet1"_s);
    auto *page2 = new QWidget;
    page2->setObjectName(u"TabSheet2"_s);
    tabs->addTab(page1, u"Seznam"_s);
    tabs->addTab(page2, u"Detail"_s);
    // The pass records the dataField property in the DBEdit column.
    make<QLineEdit>(page1, u"DBEdit1"_s, {5, 5, 100, 20})->setProperty("dataField", u"Nazev"_s);
    auto *check = make<QCheckBox>(page1, u"DBCheckBox1"_s, {5, 30, 100, 20});
    check->setProperty("dataField", u"Aktivni"_s);
    check->setText(u"Aktivní"_s);
    make<QCheckBox>(page1, u"CheckBox1"_s, {5, 55, 100, 20})->setText(u"Vše"_s);
    make<QGroupBox>(page2, u"GroupBox1"_s, {5, 5, 200, 100});
    make<QFrame>(page2, u"Panel1"_s, {210, 5, 100, 100});
    make<QFrame>(page2, u"PanelPlus"_s, {320, 5, 100, 100});
    make<QPlainTextEdit>(page2, u"Memo1"_s, {5, 110, 200, 60});
    make<QTableView>(form.get(), u"SMDBGrid1"_s, {10, 360, 300, 30});
    make<QToolBar>(form.get(), u"ToolBar1"_s, {320, 360, 100, 30});
    make<QPushButton>(form.get(), u"btnOK"_s, {520, 360, 70, 25})->setText(u"OK"_s);
}

QWidget *FixtureForm::control(const QString &name) const
{
    // Searches all levels, so controls on the pages are found too; an unknown name gives null.
    return form->findChild<QWidget *>(name);
}

QTabWidget *FixtureForm::tabs() const
{
    return form->findChild<QTabWidget *>(u"PageControl1"_s);
}

void OverrideTest::SetUp()
{
    ModuleTest::SetUp();
    // A skip in the base SetUp() returns only from that function, so it has to be asked for here
    // before tables are made.
    if (IsSkipped())
        return;
    createTables({u"FormEditor"_s});
}

QVariant OverrideTest::value(const QString &name, const QString &field, int lang)
{
    return scalar(u"SELECT "_s + column(field) + u" FROM FormEditor WHERE "_s + column(u"Lang"_s)
                      + u" = ? AND "_s + column(u"Form"_s) + u" = 'frmTest' AND "_s
                      + column(u"Name"_s) + u" = ?"_s,
                  {lang, name});
}

void OverrideTest::setValue(const QString &name, const QString &field, const QVariant &value,
                            int lang)
{
    // Unlike value(), this does not filter by form, so rows of the same name and language change
    // on every form.
    db().exec(u"UPDATE FormEditor SET "_s + column(field) + u" = ? WHERE "_s + column(u"Lang"_s)
                  + u" = ? AND "_s + column(u"Name"_s) + u" = ?"_s,
              {value, lang, name});
}

int OverrideTest::rowCount(int lang)
{
    return scalar(u"SELECT COUNT(*) FROM FormEditor WHERE "_s + column(u"Lang"_s) + u" = ?"_s, {lang})
        .toInt();
}

} // namespace overridestest
