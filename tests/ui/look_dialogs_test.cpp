// File > Preferences... and Configure > Display...: each opens from its menu entry with the
// stored values, and OK takes effect at once in the open windows.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "base/state_word.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "ui/app/display_box.h"
#include "ui/app/pref_box.h"
#include "ui/views/listing_window.h"
#include "ui/views/view_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "views/view_state.h"

namespace orvane::test {

// Each slot registers a handler with HandleNext before triggering a menu command, so the handler
// runs against the dialog that command opens; the checks after Trigger then see what the dialog
// stored and changed.
class LookDialogsTest : public FrameTest {
  Q_OBJECT

 private slots:
  // Reads the preferences from stored settings and state flags, edits them, presses OK, and then
  // checks the settings, the state flags, the frame title and the fonts of the open windows.
  void preferencesShowAndStoreFontsAndSwitches() {
    const QStringList families = QFontDatabase::families();
    // Two installed families are needed so that the listing and chart fonts picked below differ.
    QVERIFY(families.size() >= 2);
    const QString listingFont = families.last();
    const QString chartFont = families.first();
    WriteSetting("Listing", "FontName", listingFont.toUtf8().constData());
    WriteSetting("Listing", "FontSize", "12");
    // A family that is not installed: the plot combo must then show no selection, and OK must keep
    // this name instead of replacing it with an installed one.
    WriteSetting("Plot", "FontName", "No Such Font Family");
    WriteSetting("Plot", "FontSize", "10");
    // With only this flag set, only box 1128 starts ticked; clicking 1126 and 1129 later turns
    // Show Path and Plot Current Position on, while Load stored data stays 0.
    SetState(STATE_CHECK_STORED_DATA);
    ClearState(STATE_SHOW_PATH | STATE_LOAD_STORED_DATA | STATE_PLOT_CURRENT_POSITION);
    // Gives the frame a data file name, so the title check at the end shows that OK rebuilds the
    // title with the path.
    SetDataFileName("/surveys/north/RUN1.DAT");

    bool handled = false;
    HandleNext<ui::PrefBox>([&](ui::PrefBox* box) {
      CancelOnReturn cancel(box);
      handled = true;
      SaveScreenshot(box, "PrefBox.png");
      QCOMPARE(box->windowTitle(), QString("ORVANE - Preferences"));
      QCOMPARE(ControlOf<QComboBox>(box, 1117)->currentText(), listingFont);
      QCOMPARE(ControlOf<QComboBox>(box, 1118)->currentIndex(), -1);  // not installed: nothing selected
      // Combo 1119 lists every installed family, which lets the test pick the chart font from the
      // list further down.
      QCOMPARE(ControlOf<QComboBox>(box, 1119)->count(), families.size());
      QCOMPARE(ControlOf<QLineEdit>(box, 1120)->text(), QString("12"));
      QCOMPARE(ControlOf<QLineEdit>(box, 1121)->text(), QString("10"));
      QVERIFY(!ControlOf<QCheckBox>(box, 1126)->isChecked());
      QVERIFY(!ControlOf<QCheckBox>(box, 1127)->isChecked());
      QVERIFY(ControlOf<QCheckBox>(box, 1128)->isChecked());
      QVERIFY(!ControlOf<QCheckBox>(box, 1129)->isChecked());

      QWidget* listingSpin = ControlOf<QWidget>(box, 1123);
      // The listing spin steps the size in its edit from 12 to 13.
      listingSpin->findChild<QAbstractButton*>("up")->click();
      QCOMPARE(ControlOf<QLineEdit>(box, 1120)->text(), QString("13"));
      QWidget* plotSpin = ControlOf<QWidget>(box, 1124);
      // The plot size is held between 1 and 100: down at 1 stays 1, and up at 100 stays 100, so
      // the stored size ends at 100.
      ControlOf<QLineEdit>(box, 1121)->setText("1");
      plotSpin->findChild<QAbstractButton*>("down")->click();
      QCOMPARE(ControlOf<QLineEdit>(box, 1121)->text(), QString("1"));
      ControlOf<QLineEdit>(box, 1121)->setText("100");
      plotSpin->findChild<QAbstractButton*>("up")->click();
      QCOMPARE(ControlOf<QLineEdit>(box, 1121)->text(), QString("100"));

      ControlOf<QComboBox>(box, 1119)->setCurrentText(chartFont);
      ControlOf<QCheckBox>(box, 1126)->click();
      ControlOf<QCheckBox>(box, 1129)->click();
      // Control 1 accepts the dialog; the remaining checks run after the handler returns and
      // Trigger completes.
      ControlOf<QAbstractButton>(box, 1)->click();
    });
    Trigger(40079);
    QVERIFY(handled);
    QCOMPARE(Status(), QString("Set preferences"));
    // The listing font was not changed, so the stored name is still the last family.
    QCOMPARE(UiFixture::Setting("Listing", "FontName"), listingFont);
    QCOMPARE(UiFixture::Setting("Listing", "FontSize"), QString("13"));
    // The combo had no selection, so OK left the uninstalled name in place.
    QCOMPARE(UiFixture::Setting("Plot", "FontName"), QString("No Such Font Family"));
    QCOMPARE(UiFixture::Setting("Plot", "FontSize"), QString("100"));
    QCOMPARE(UiFixture::Setting("Chart", "FontName"), chartFont);
    QCOMPARE(UiFixture::Setting("General", "Show Path"), QString("1"));
    QCOMPARE(UiFixture::Setting("General", "Plot Current Position"), QString("1"));
    QCOMPARE(UiFixture::Setting("General", "Load stored data"), QString("0"));
    QVERIFY(TestState(STATE_SHOW_PATH | STATE_PLOT_CURRENT_POSITION));
    QCOMPARE(fixture.frame->windowTitle(), QString("ORVANE [ /surveys/north/RUN1.DAT ]"));

    // Frame request 4: the windows take their new fonts at once.
    auto* listing = fixture.frame->FindView<ui::ViewWindow>(View::Listing);
    auto* plot = fixture.frame->FindView<ui::ViewWindow>(View::Plot);
    auto* chart = fixture.frame->FindView<ui::ViewWindow>(View::Chart);
    QVERIFY(listing && plot && chart);
    // The windows take their fonts later, so this waits; once the listing has its new size, the
    // plot and chart are checked without waiting.
    QTRY_COMPARE(listing->font().pointSize(), 13);
    QCOMPARE(listing->font().family(), listingFont);
    QCOMPARE(plot->font().pointSize(), 100);
    QCOMPARE(chart->font().family(), chartFont);
  }

  // A size that is not a number must be refused with a message parented to the dialog, and the
  // dialog must stay open.
  void preferencesRefuseASizeThatIsNoSize() {
    std::shared_ptr<SeenBox> seen;
    HandleNext<ui::PrefBox>([&](ui::PrefBox* box) {
      CancelOnReturn cancel(box);
      ControlOf<QLineEdit>(box, 1122)->setText("12pt");
      // The answer is armed before OK is pressed, so the warning box raised by OK is answered and
      // recorded.
      seen = AnswerNextBox(QMessageBox::Ok);
      ControlOf<QAbstractButton>(box, 1)->click();
      QVERIFY(box->isVisible());
      QCOMPARE(seen->parent, static_cast<QWidget*>(box));
    });
    Trigger(40079);
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->text, QString("Invalid Chart font size\n(Range 1 - 100)"));
    // The refused size leaves the Chart FontSize setting at "-".
    QCOMPARE(UiFixture::Setting("Chart", "FontSize"), QString("-"));
  }

  // Format {2, 1, 1} ticks 1089, 1091 and 1094; clicking 1090, 1092 and 1100 gives latLong 3, sign
  // 2 and decimal places -1, which are stored and redrawn in the listing.
  void displaySettingsShowInTheListingAtOnce() {
    gViews.format = {2, 1, 1};
    auto* listing = fixture.frame->FindView<ui::ListingWindow>(View::Listing);
    QVERIFY(listing);
    // Counts paints of the listing viewport, so the redraw after OK can be shown.
    auto* paints = new PaintCounter(listing->viewport());
    int paintsBefore = 0;
    bool handled = false;
    HandleNext<ui::DisplayBox>([&](ui::DisplayBox* box) {
      CancelOnReturn cancel(box);
      handled = true;
      SaveScreenshot(box, "DisplayBox.png");
      QCOMPARE(box->windowTitle(), QString("ORVANE - Display settings"));
      const int ticked[] = {1089, 1091, 1094};
      // Ten buttons, of which exactly the three listed in ticked must be checked; std::count is 1
      // only for those.
      for (int id : {1088, 1089, 1090, 1105, 1091, 1092, 1093, 1094, 1096, 1100}) {
        QCOMPARE(ControlOf<QRadioButton>(box, id)->isChecked(), std::count(ticked, ticked + 3, id) == 1);
      }
      for (int id : {1090, 1092, 1100}) ControlOf<QRadioButton>(box, id)->click();
      QVERIFY(ControlOf<QRadioButton>(box, 1090)->isChecked());
      QVERIFY(ControlOf<QRadioButton>(box, 1092)->isChecked());  // the sign group is a group of its own
      // Taken just before OK, so any later paint comes from OK.
      paintsBefore = paints->Paints();
      ControlOf<QAbstractButton>(box, 1)->click();
    });
    Trigger(40068);
    QVERIFY(handled);
    QCOMPARE(Status(), QString("Configure display"));
    QCOMPARE(gViews.format.latLong, 3);
    QCOMPARE(gViews.format.sign, 2);
    QCOMPARE(gViews.format.decimalPlaces, -1);
    QCOMPARE(UiFixture::Setting("Listing", "Lat/Long"), QString("3"));
    QCOMPARE(UiFixture::Setting("Listing", "Sign"), QString("2"));
    QCOMPARE(UiFixture::Setting("Listing", "Decimal places"), QString("-1"));
    QTRY_VERIFY(paints->Paints() > paintsBefore);
  }

  // Each row gives held format values and the buttons they must tick; the last row holds values
  // that no button offers, e.g. latLong 9 ticks 1088, which stands for 1.
  void displaySettingsTickTheOfferedButtonForAnyHeldValue_data() {
    QTest::addColumn<int>("latLong");
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("places");
    QTest::addColumn<QList<int>>("ticked");
    QTest::newRow("Deg Min Sec, +/-, 0.000") << 3 << 2 << 3 << QList<int>{1090, 1092, 1096};
    QTest::newRow("Milliseconds, North/South, Raw") << 4 << 1 << -1 << QList<int>{1105, 1091, 1100};
    QTest::newRow("values no button offers") << 9 << 0 << 2 << QList<int>{1088, 1091, 1093};
  }
  void displaySettingsTickTheOfferedButtonForAnyHeldValue() {
    QFETCH(int, latLong);
    QFETCH(int, sign);
    QFETCH(int, places);
    QFETCH(QList<int>, ticked);
    gViews.format = {latLong, sign, places};
    QList<int> seen;
    HandleNext<ui::DisplayBox>([&](ui::DisplayBox* box) {
      CancelOnReturn cancel(box);
      // Each radio button's objectName holds its control id, so the ids of the checked buttons can
      // be collected.
      for (QRadioButton* radio : box->findChildren<QRadioButton*>()) {
        if (radio->isChecked()) seen.append(radio->objectName().toInt());
      }
      ControlOf<QAbstractButton>(box, 1)->click();
    });
    Trigger(40068);
    // Both lists are sorted because the order of findChildren does not matter here.
    std::sort(seen.begin(), seen.end());
    std::sort(ticked.begin(), ticked.end());
    QCOMPARE(seen, ticked);
    // OK stores the shown latLong: a held value outside 2 to 4 was shown as 1, so 9 becomes 1.
    QCOMPARE(gViews.format.latLong, latLong >= 2 && latLong <= 4 ? latLong : 1);  // OK stores what was shown
  }

 private:
  // Runs the frame's menu action with the given command id: 40079 opens the preferences and 40068
  // the display settings.
  void Trigger(int id) { MenuAction(fixture.frame, id)->trigger(); }
  // Part 0 of the frame's status bar holds the last command's text.
  QString Status() const { return fixture.frame->Status()->Text(0); }
};

namespace {
// Adds this class to the UI test run.
RegisterUiTests<LookDialogsTest> registered;
}

}  // namespace orvane::test

#include "look_dialogs_test.moc"
