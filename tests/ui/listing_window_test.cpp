// The Listing window on the offscreen screen: its pixels where the core laid out the
// header, the grid, a record's coloured position, a greyed reading, a tag's asterisk and
// the footer; scrolling and appending drawn in part give the same picture as a whole
// repaint; the pop-up menu, the statistics box, the font reload and a picture of a survey;
// no text cut at any width, font or scale (ctest runs that one again at QT_SCALE_FACTOR=2).

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "app/frame_menu.h"
#include "app/recording_engine.h"
#include "base/frame_requests.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "exports/statistics_text.h"
#include "sample_survey.h"
#include "ui/views/filter_box.h"
#include "ui/views/glyph_text.h"
#include "ui/views/listing_painter.h"
#include "ui/views/listing_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "view_test_helpers.h"
#include "views/listing_commands.h"
#include "views/listing_rows.h"
#include "views/view_state.h"

namespace orvane::test {
namespace {

using ui::ToQRect;

// This is the background of the Listing's body cells.
const QColor kWhite(255, 255, 255);

// Text drawn in one colour on a background blends the two at its edges; the pixel that
// differs most from the background is the colour itself.
QColor StrongestInk(const QImage& image, const QRect& area, const QColor& background) {
  // The distance is the sum of the three channel differences. For example, black on (128, 255,
  // 255) scores 128 + 255 + 255 = 638. Only a strictly greater score replaces the current one, so
  // an area with no ink returns the background itself, and callers use that to assert that a cell
  // is empty.
  QColor strongest = background;
  int most = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int distance = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                           std::abs(c.blue() - background.blue());
      if (distance > most) {
        most = distance;
        strongest = c;
      }
    }
  }
  return strongest;
}

// A tolerance of 24 per channel accepts the blended edge pixels of antialiased text as the ink
// colour.
bool Near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
         std::abs(a.blue() - b.blue()) <= 24;
}

// This formats a colour for the failure messages of QVERIFY2.
QString Describe(const QColor& c) {
  return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// What the screen shows of a widget now: the window's pixels, with no new paint.
QImage OnScreen(QWidget* widget) {
  // The grab reads the screen at the widget's offset inside its top-level window. Regions
  // repainted in part therefore show exactly as they were drawn, not as a fresh paint would draw
  // them.
  QWidget* window = widget->window();
  const QPoint origin = widget->mapTo(window, QPoint(0, 0));
  return window->windowHandle()
      ->screen()
      ->grabWindow(window->winId(), origin.x(), origin.y(), widget->width(), widget->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The same widget painted whole, now.
QImage PaintedWhole(QWidget* widget) {
  // QWidget::grab renders the whole widget into a pixmap. Both grabs are converted to RGB32 so
  // they can be compared with ==.
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void SetFresh(bool fresh) {
  // The reading is written under its own lock. "fresh" sets the last field to 10 and stale sets it
  // to 0.
  std::lock_guard guard(gReading.lock);
  gReading.current = {-121'900'000, 545'600'000, {130, 90, 40, 200}, 2, 0x10, fresh ? 10 : 0};
}

void PutRecord(int i, uint8_t flags) {
  RecordStore& store = gSurvey.records;
  // Time and position step with the index, 1000 per record, and every channel reads 180, so the
  // records differ only where the test sets them.
  store.time[i] = 1'700'000'000u + i;
  store.latitude[i] = -121'927'680 + 1000 * i;
  store.longitude[i] = 545'570'000 + 1000 * i;
  for (int c = 0; c < kChannels; ++c) store.reading[c][i] = 180;
  store.flags[i] = flags;
  store.inputNumber[i] = 0;
  // The count only grows, so filling slots out of order still counts them all. For example,
  // PutRecord(3) after PutRecord(0) leaves a count of 4.
  store.count = std::max(store.count, i + 1);
}

// The first and last pixel columns of area that differ from the background.
std::pair<int, int> InkColumns(const QImage& image, const QRect& area, QRgb background) {
  // The pair starts inverted, at (right + 1, left - 1). An area without ink returns first > last,
  // and pixels are compared as exact RGB values.
  std::pair<int, int> ink{area.right() + 1, area.left() - 1};
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      if (line[x] != background) ink = {std::min(ink.first, x), std::max(ink.second, x)};
    }
  }
  return ink;
}

// How wide a text's ink is, drawn alone as the Listing draws it: a cell's text from the
// glyph table, a title (cell null) with drawText. In device pixels.
int InkAlone(const ui::GlyphText& glyphs, const QFont& font, qreal ratio, const char* cell,
             const QString& title) {
  // The image is 40 by 3 line heights, scaled by the device pixel ratio, and the text's baseline
  // sits at (h, 2h). The glyph table draws a cell only if it can measure it; otherwise drawText
  // draws the cell as Latin-1, or the title when the cell is null.
  const int h = QFontMetrics(font).height();
  QImage image(QSize(40 * h, 3 * h) * ratio, QImage::Format_RGB32);  // wider than any text
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  qreal width = 0;
  if (cell && glyphs.Measure(cell, &width)) {
    glyphs.Draw(painter, QPointF(h, 2 * h), cell);
  } else {
    painter.drawText(QPointF(h, 2 * h), cell ? QString::fromLatin1(cell) : title);
  }
  painter.end();
  // For a blank image the result is negative, because last < first.
  const auto [first, last] = InkColumns(image, image.rect(), qRgb(255, 255, 255));
  return last - first + 1;
}

}  // namespace

// The test starts with no frame. The tests that need the frame start it themselves, and the others
// build a standalone Listing.
class ListingWindowTest : public FrameTest {
  Q_OBJECT

 public:
  ListingWindowTest() : FrameTest(Start::NoFrame) {}

 protected:
  void SetUp() override {
    // The calibration is saved here and restored in TearDown. A fixed font and an empty store make
    // the layout the same on every run.
    std::copy(std::begin(gCal), std::end(gCal), std::begin(savedCal));
    WriteSetting("Listing", "FontName", "DejaVu Sans");
    WriteSetting("Listing", "FontSize", "10");
    gSurvey.records.count = 0;
    gSurvey.tags.count = 0;
    gViews.listing.topIndex = 0;
    gViews.format = {2, 1, 1};
    ResetChannelNames();
    SetFresh(false);
  }
  void TearDown() override {
    // A QPointer that is already null, or a window that was never built, makes this delete a
    // no-op.
    delete standalone;
    std::copy(std::begin(savedCal), std::end(savedCal), std::begin(gCal));
  }

 private slots:
  void drawsEachPartWhereTheCoreLaidItOut() {
    // Record 0 has only a fix, record 1 has a fix and a correction, record 2 is stale with only a
    // correction, and record 3 carries the single tag.
    PutRecord(0, REC_GPS_FIX | REC_DATA_FRESH);
    PutRecord(1, REC_GPS_FIX | REC_GPS_DIFF | REC_DATA_FRESH);
    PutRecord(2, REC_GPS_DIFF);  // a correction without a fix, and stale data
    PutRecord(3, REC_GPS_FIX | REC_DATA_FRESH);
    gSurvey.tags.count = 1;
    gSurvey.tags.recordIndex[0] = 3;
    SetFresh(true);
    ui::ListingWindow* listing = Standalone();
    const QImage image = PaintedWhole(listing->viewport());
    const ListingLayout& layout = listing->Layout();

    QCOMPARE(image.pixelColor(3, 3), QColor(128, 255, 255));                  // header band
    // The frame is black at both sides of the column area and under the titles. The body's column
    // lines are grey, and the footer's are black.
    QCOMPARE(image.pixelColor(0, layout.columnTop + 20), QColor(Qt::black));  // frame
    QCOMPARE(image.pixelColor(layout.client.right - 1, layout.columnTop + 20), QColor(Qt::black));
    QCOMPARE(image.pixelColor(5, layout.header.bottom), QColor(Qt::black));  // under the titles
    QCOMPARE(image.pixelColor(layout.columnX[1], layout.columnTop + 6 * layout.lineHeight),
             QColor(192, 192, 192));  // a column line in the body
    QCOMPARE(image.pixelColor(layout.columnX[1], layout.footer.top + 2), QColor(Qt::black));
    QCOMPARE(image.pixelColor(layout.columnX[0] + 2, layout.footer.top + 1), QColor(192, 192, 192));
    QVERIFY(
        Near(StrongestInk(image, ToQRect(ListingHeaderCell(layout, 1)), QColor(128, 255, 255)), Qt::black));

    // The expected inks per record follow the flags: dark green for a fix, navy for a fix with a
    // correction, and dark red for a correction without a fix. The readings are grey when the data
    // is stale.
    struct Row {
      QColor position;
      QColor readings;
    } rows[] = {
        {QColor(0, 128, 0), Qt::black},
        {QColor(0, 0, 128), Qt::black},
        {QColor(128, 0, 0), QColor(192, 192, 192)},
        {QColor(0, 128, 0), Qt::black},
    };
    for (int r = 0; r < 4; ++r) {
      // Body rows are numbered from 1, so record r is drawn in row r + 1.
      const int row = r + 1;
      // Columns 1 and 2 carry the position and columns from 3 on carry the readings. Column 0
      // holds the index with the tag mark.
      for (int column : {1, 2}) {
        const QColor ink = StrongestInk(image, ToQRect(ListingBodyCell(layout, row, column)), kWhite);
        QVERIFY2(Near(ink, rows[r].position), qPrintable(QString("row %1: %2").arg(row).arg(Describe(ink))));
      }
      for (int column = 3; column < kListingColumns; ++column) {
        const QColor ink = StrongestInk(image, ToQRect(ListingBodyCell(layout, row, column)), kWhite);
        QVERIFY2(Near(ink, rows[r].readings), qPrintable(QString("row %1: %2").arg(row).arg(Describe(ink))));
      }
      // The asterisk sits left of the centred index text.
      const QRect mark(layout.columnX[0] + 2, ListingRowTextTop(layout, row) + 1, layout.lineHeight / 2,
                       layout.lineHeight - 2);
      const QColor ink = StrongestInk(image, mark, kWhite);
      // Only record 3 is tagged, so only the fourth row has the dark-red asterisk.
      if (r == 3) {
        QVERIFY2(Near(ink, QColor(128, 0, 0)), qPrintable(Describe(ink)));
      } else {
        QCOMPARE(ink, kWhite);
      }
    }
    // Nothing below the last record.
    QCOMPARE(StrongestInk(image, ToQRect(ListingBodyCell(layout, 5, 1)), kWhite), kWhite);
    // Live values in the footer cells.
    for (int column = 0; column < kListingColumns; ++column) {
      // The reading is fresh, so every footer cell shows black text on the grey footer.
      QVERIFY(Near(StrongestInk(image, ToQRect(ListingFooterCell(layout, column)), QColor(192, 192, 192)),
                   Qt::black));
    }
  }

  void anEmptyStoreShowsTheFrameTitlesAndNoCurrentData() {
    ui::ListingWindow* listing = Standalone();
    const QImage image = PaintedWhole(listing->viewport());
    const ListingLayout& layout = listing->Layout();
    // Every third scan line of the body is checked. Only the grey column lines may differ from
    // white.
    for (int y = layout.columnTop + 1; y < layout.columnBottom; y += 3) {
      for (int x = 1; x < layout.client.right - 1; ++x) {
        bool onLine = false;
        for (int k = 1; k < kListingColumns; ++k) onLine = onLine || x == layout.columnX[k];
        QCOMPARE(image.pixelColor(x, y), onLine ? QColor(192, 192, 192) : kWhite);
      }
    }
    // One text across the footer, which hides the footer's column lines.
    const QRect footer = ToQRect(layout.footer);
    // Two pixels below the footer's top, the column line still shows above the text. The 80-pixel
    // band in the middle holds the single text's black ink.
    QCOMPARE(image.pixelColor(layout.columnX[1], footer.top() + 2), QColor(192, 192, 192));
    const QRect middle(footer.center().x() - 40, footer.top(), 80, footer.height());
    QVERIFY(Near(StrongestInk(image, middle, QColor(192, 192, 192)), Qt::black));
    QCOMPARE(listing->verticalScrollBar()->value(), 0);
  }

  void scrollActionsMoveTheListAndTheThumb() {
    FillSurvey(100);
    ui::ListingWindow* listing = Standalone();
    QScrollBar* bar = listing->verticalScrollBar();
    // With 100 records, last = 100 - page + 1 is the highest top index; a page of 20 gives 81. The
    // bar runs from 0 to 100 and shows top * 100 / last.
    const int page = listing->Layout().pageLines;
    QVERIFY(page > 5);
    const int last = 100 - page + 1;
    struct Step {
      QAbstractSlider::SliderAction action;
      int thumb;
      int top;
    } steps[] = {
        {QAbstractSlider::SliderSingleStepAdd, 0, 1},    {QAbstractSlider::SliderSingleStepSub, 0, 0},
        {QAbstractSlider::SliderSingleStepSub, 0, 0},    {QAbstractSlider::SliderPageStepAdd, 0, page},
        {QAbstractSlider::SliderToMaximum, 0, last},     {QAbstractSlider::SliderPageStepAdd, 0, last},
        {QAbstractSlider::SliderSingleStepAdd, 0, last}, {QAbstractSlider::SliderPageStepSub, 0, last - page},
        {QAbstractSlider::SliderToMinimum, 0, 0},        {QAbstractSlider::SliderMove, 50, last * 50 / 100},
    };
    for (const Step& step : steps) {
      if (step.action == QAbstractSlider::SliderMove) bar->setSliderPosition(step.thumb);
      bar->triggerAction(step.action);
      QCOMPARE(gViews.listing.topIndex, step.top);
      QCOMPARE(bar->value(), step.top * 100 / last);
    }
    // A wheel notch moves as many lines as the desktop says; half notches add up.
    const int lines = QApplication::wheelScrollLines();
    // A delta of 120 is one notch, and a negative delta scrolls down.
    const auto wheel = [&](int delta) {
      QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(listing->viewport(), &event);
    };
    const int before = gViews.listing.topIndex;
    wheel(-120);
    QCOMPARE(gViews.listing.topIndex, before + lines);
    // The first half notch moves nothing. The second completes a notch and scrolls back up.
    wheel(60);
    QCOMPARE(gViews.listing.topIndex, before + lines);
    wheel(60);
    QCOMPARE(gViews.listing.topIndex, before);
    // A hundred notches up clamps the list at the first record.
    wheel(120 * 100);
    QCOMPARE(gViews.listing.topIndex, 0);
  }

  void partDrawnScrollingAndAppendingMatchAWholeRepaint() {
    // The Listing alone, so no other window covers its pixels.
    for (const char* key : {"Show plot", "Show chart", "Show tags"}) WriteSetting("Main window", key, "0");
    // The timer is stopped, so only the test's own actions repaint the Listing.
    fixture.StartFrame();
    fixture.frame->StopTimer();
    FillSurvey(200);
    ui::ListingWindow* listing = FrameListing();
    listing->Repaint(Area::Whole, true);
    QVERIFY(QTest::qWaitForWindowExposed(listing));
    DeliverPostedEvents();
    QWidget* area = listing->viewport();
    QScrollBar* bar = listing->verticalScrollBar();

    // Posted events are delivered first, so every part repaint has reached the screen before the
    // screen is compared with a whole paint.
    const auto check = [&](const char* legend) {
      DeliverPostedEvents();
      const QImage drawn = OnScreen(area);
      const QImage whole = PaintedWhole(area);
      QVERIFY2(drawn == whole, legend);
    };
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    check("one line down");
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    check("down and up again");
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    check("a page down");

    // Appending while the end is in view follows the end; scrolled back, the list stays.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    check("the end");
    SetFresh(true);
    const int page = listing->Layout().pageLines;
    for (int i = 0; i < 3; ++i) {
      QVERIFY(StoreRecord(RecordSource::Live));
      check("a record appended at the end");
      QCOMPARE(listing->Shown().recordCount, gSurvey.records.count);
      // While the end is in view, each record appended at the end moves the top so that the last
      // record stays on the last line.
      QCOMPARE(listing->Shown().topIndex, gSurvey.records.count - page + 1);
    }
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QVERIFY(StoreRecord(RecordSource::Live));
    check("a record appended below the page");
    QCOMPARE(listing->Shown().topIndex, 0);
    // Cutting the store to three records and showing record 2 puts the next appended record inside
    // the visible page.
    gSurvey.records.count = 3;
    ListingShowRecord(2, 1);
    QVERIFY(StoreRecord(RecordSource::Live));
    check("a record appended on the page");
  }

  void thePopUpMenuOffersRecordCommandsOnRecordRowsOnly() {
    fixture.StartFrame();
    fixture.frame->StopTimer();
    FillSurvey(30);
    ui::ListingWindow* listing = FrameListing();
    listing->Repaint(Area::Whole, true);
    DeliverPostedEvents();
    const ListingLayout& layout = listing->Layout();
    QMenu* menu = listing->PopupMenu();

    // Each entry reads as its text, "=", and its object name, which holds the command id, with "-"
    // standing for a separator.
    QStringList entries;
    for (QAction* action : menu->actions()) {
      entries << (action->isSeparator() ? QString("-") : action->text() + "=" + action->objectName());
    }
    QCOMPARE(entries, QStringList({"&Delete Record=4101", "-", "&Start Record=40011", "S&top Record=40012",
                                   "&Clear Records=40030", "&Filter Records=40083", "&Show Statistics=40080",
                                   "-", "Show &Location=103", "&Hide Location=104"}));

    // All clicks land in column 2, and each row is hit half a line height into it. A record of -1
    // means the click hit no record, so the two record commands are disabled while Filter and
    // Start stay enabled.
    const int h = layout.lineHeight;
    struct Click {
      const char* legend;
      int y;
      int record;
    } clicks[] = {
        {"the window's top pixel row", 0, -1},          {"the titles", layout.header.top + h / 2, -1},
        {"the first row", layout.columnTop + h / 2, 0}, {"the fourth row", layout.columnTop + 3 * h + 1, 3},
        {"the footer", layout.footer.top + 3, -1},
    };
    for (const Click& click : clicks) {
      QTest::mouseClick(listing->viewport(), Qt::RightButton, {}, QPoint(layout.columnX[2] + 5, click.y));
      QTRY_VERIFY(menu->isVisible());
      QCOMPARE(fixture.frame->Status()->Text(0), QString("Listing popup menu"));
      QVERIFY2(listing->ClickedRecord() == click.record, click.legend);
      QCOMPARE(listing->MenuAction(kListingDeleteRecord)->isEnabled(), click.record >= 0);
      QCOMPARE(listing->MenuAction(kListingShowLocation)->isEnabled(), click.record >= 0);
      QVERIFY(listing->MenuAction(CMD_FILTER)->isEnabled());
      QVERIFY(listing->MenuAction(CMD_START)->isEnabled());
      QVERIFY(!listing->MenuAction(CMD_STOP)->isEnabled());  // not recording
      menu->hide();
    }

    // Below the last record: nothing to delete there.
    gSurvey.records.count = 2;
    listing->Repaint(Area::ListingRows, true);
    DeliverPostedEvents();
    QTest::mouseClick(listing->viewport(), Qt::RightButton, {}, QPoint(40, layout.columnTop + 4 * h));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(listing->ClickedRecord(), -1);
    QVERIFY(!listing->MenuAction(kListingDeleteRecord)->isEnabled());
    menu->hide();

    // Delete Record on the second row removes that record, and the rows follow.
    QTest::mouseClick(listing->viewport(), Qt::RightButton, {}, QPoint(40, layout.columnTop + h + 2));
    QTRY_VERIFY(menu->isVisible());
    const uint32_t secondTime = gSurvey.records.time[1];
    listing->MenuAction(kListingDeleteRecord)->trigger();
    menu->hide();
    QCOMPARE(gSurvey.records.count, 1);
    QVERIFY(gSurvey.records.time[0] != secondTime);
    QCOMPARE(fixture.frame->Status()->Text(0), QString("Delete record"));
    QTRY_COMPARE(listing->Shown().recordCount, 1);

    // Show Location on the remaining record marks it; Hide removes the mark.
    QTest::mouseClick(listing->viewport(), Qt::RightButton, {}, QPoint(40, layout.columnTop + 2));
    QTRY_VERIFY(menu->isVisible());
    listing->MenuAction(kListingShowLocation)->trigger();
    menu->hide();
    QCOMPARE(gViews.plot.markedRecord, 0);
    QCOMPARE(gViews.chart.markedRecord, 0);
    listing->MenuAction(kListingHideLocation)->trigger();
    QCOMPARE(gViews.plot.markedRecord, -1);

    // Filter Records reports itself; its dialog cancelled removes nothing.
    bool cancelled = false;
    // The handler closes the filter dialog as soon as it opens, so the trigger returns without a
    // filter being applied.
    HandleNext<ui::FilterBox>([&cancelled](ui::FilterBox* box) {
      cancelled = true;
      box->reject();
    });
    listing->MenuAction(CMD_FILTER)->trigger();
    QVERIFY(cancelled);
    QCOMPARE(fixture.frame->Status()->Text(0), QString("Filter records"));
    QCOMPARE(gSurvey.records.count, 1);
  }

  void statisticsFromTheRecordMenuAndThePopUp() {
    fixture.StartFrame();
    fixture.frame->StopTimer();
    FillSurvey(12);
    // The header fields are fixed, so the preamble is known text. Only the calibration files' base
    // names appear, so "/cal/Default.cal" is shown as "Default.cal". The rest of the expected text
    // comes from StatisticsText, computed as the Listing computes it.
    gSurvey.header.startTime = 0;
    gSurvey.header.distanceMode = 0;
    gSurvey.header.intervalSeconds = 2;
    for (int c = 0; c < kChannels; ++c) std::strcpy(gSurvey.header.calFile[c], "/cal/Default.cal");
    const QString expected =
        "Data Filename\n\nRecording started\n\nRecording interval\t\t2 Sec\n\nRecords\t\t\t12 out of "
        "16000\n\n"
        "Calibration files\tCh1\tDefault.cal\n\t\tCh2\tDefault.cal\n\t\tCh3\tDefault.cal\n"
        "\t\tCh4\tDefault.cal\n\nText tags\t\t\t1\n\n" +
        QString::fromStdString(
            StatisticsText(gSurvey, ComputeSurveyStatistics(gSurvey, gCal, gViews.plotStyle.powerBreak),
                           gViews.plotStyle.powerBreak));
    auto seen = AnswerNextBox(QMessageBox::Ok);
    fixture.frame->CarryOutCommand(CMD_STATISTICS);
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QString("ORVANE"));
    QCOMPARE(int(seen->icon), int(QMessageBox::Information));
    QCOMPARE(seen->text, expected);
    QCOMPARE(fixture.frame->Status()->Text(0), QString("Show listing stats"));

    // The pop-up's Statistics entry must produce the same box text as the frame's command.
    seen = AnswerNextBox(QMessageBox::Ok);
    FrameListing()->MenuAction(CMD_STATISTICS)->trigger();
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, expected);
  }

  void showRecordAndFontReload() {
    fixture.StartFrame();
    fixture.frame->StopTimer();
    FillSurvey(300);
    ui::ListingWindow* listing = FrameListing();
    // Showing record 120 puts it at the top. The bar then reads 120 * 100 / last, with last = 300
    // - pageLines + 1.
    QCOMPARE(ListingShowRecord(120, 1), 1);
    QTRY_COMPARE(listing->Shown().topIndex, 120);
    QCOMPARE(listing->verticalScrollBar()->value(), 120 * 100 / (300 - listing->Layout().pageLines + 1));

    const int small = listing->Layout().lineHeight;
    // A larger font size, reloaded through the frame request, must give taller lines. The shared
    // view state's page line count must follow the new layout.
    WriteSetting("Listing", "FontSize", "20");
    GetShell().PostFrameRequest(REQ_RELOAD_FONTS);
    QTRY_VERIFY(listing->Layout().lineHeight > small);
    QCOMPARE(gViews.listing.pageLines, listing->Layout().pageLines);
  }

  void pictureOfASurvey() {
    // The stored size and origin fix the window's place in the frame before the frame starts. The
    // pictures show the Listing, its pop-up menu and the emptied store.
    WriteSetting("Listing", "Width", "900");
    WriteSetting("Listing", "Height", "420");
    WriteSetting("Listing", "Origin X", "0");
    WriteSetting("Listing", "Origin Y", "0");
    fixture.StartFrame();
    fixture.frame->StopTimer();
    gAccessory.vsxInputChannel = 1;
    FillSurvey(400);
    SetFresh(true);
    ListingShowRecord(38, 1);
    QMdiSubWindow* child = fixture.frame->Child(View::Listing);
    fixture.frame->BringToTop(View::Listing);
    QTRY_COMPARE(FrameListing()->Shown().topIndex, 38);
    SaveScreenshot(child, "listing.png");
    ui::ListingWindow* listing = FrameListing();
    const ListingLayout& layout = listing->Layout();
    QTest::mouseClick(listing->viewport(), Qt::RightButton, {},
                      QPoint(300, layout.columnTop + 5 * layout.lineHeight));
    QTRY_VERIFY(listing->PopupMenu()->isVisible());
    SaveScreenshot(listing->PopupMenu(), "listing_menu.png");
    listing->PopupMenu()->hide();
    SetFresh(false);
    gSurvey.records.count = 0;
    FrameListing()->Repaint(Area::Whole, true);
    DeliverPostedEvents();
    SaveScreenshot(child, "listing_empty.png");
  }

  // Each column is as wide as its widest text: where the plain layout gives every column
  // that, it stays; where one needs more, the others share the rest; where the texts need
  // more than the window, the horizontal scroll bar moves across the columns. The widest
  // positions a record holds, readings of four figures and input number 255.
  void noTextIsCutAtAnyWidthFontOrScale() {
    // Plain means the columns match the layout computed without measuring texts. Shared means they
    // differ but still fit the window. Scrolls means the horizontal bar is shown.
    enum class Fit { Plain, Shared, Scrolls };
    const struct Case {
      const char* font;
      const char* size;
      int width;
      DisplayFormat format;
      const char* channel3;
      Fit fit;
    } cases[] = {
        {"DejaVu Sans", "10", 1280, {2, 1, 1}, "Ch 3", Fit::Plain},
        {"DejaVu Sans", "10", 1280, {2, 1, 3}, "Field strength, north mast", Fit::Shared},
        {"Nimbus Sans", "12", 640, {2, 1, 3}, "Ch 3", Fit::Scrolls},  // the default font, a tiled frame
        {"DejaVu Sans", "20", 640, {3, 1, 3}, "Field strength, north mast", Fit::Scrolls},
        {"DejaVu Serif", "20", 400, {1, 2, -1}, "Ch 3", Fit::Scrolls},
        {"DejaVu Sans Mono", "14", 320, {4, 1, 0}, "Ch 3", Fit::Scrolls},
    };
    FillSurvey(20);
    gSurvey.tags.count = 0;
    for (int i = 0; i < 4; ++i) {
      // The extreme positions and input number 255 give the widest texts of the first four
      // records.
      gSurvey.records.latitude[i] = i % 2 ? -2'145'599'999 : 2'145'599'999;
      gSurvey.records.longitude[i] = -gSurvey.records.latitude[i];
      gSurvey.records.inputNumber[i] = 255;
    }
    // The lookups of gCal[1] and gCal[3] fall by 15.7 per raw step, so raw 100 reads -1570.
    for (int raw = 0; raw < kCalLookupSize; ++raw) gCal[1].lookup[raw] = gCal[3].lookup[raw] = -raw * 15.7f;
    gAccessory.vsxInputChannel = 1;
    for (const Case& c : cases) {
      WriteSetting("Listing", "FontName", c.font);
      WriteSetting("Listing", "FontSize", c.size);
      gViews.format = c.format;
      std::strcpy(gSurvey.channelName[2], c.channel3);
      // The previous window is deleted before each case, so only one standalone Listing exists at
      // a time.
      delete standalone;
      ui::ListingWindow* listing = Standalone(c.width);
      QTRY_COMPARE(listing->horizontalScrollBar()->isVisible(), c.fit == Fit::Scrolls);
      const ListingLayout& layout = listing->Layout();
      // The plain layout uses the same client area and line height, so the two layouts differ only
      // in the column edges that text widths change.
      const ListingLayout plain = ComputeListingLayout(layout.client, layout.lineHeight);
      QCOMPARE(std::equal(std::begin(plain.columnX), std::end(plain.columnX), std::begin(layout.columnX)),
               c.fit == Fit::Plain);
      ExpectNothingCut(listing, QString("%1 %2 at %3").arg(c.font, c.size).arg(c.width));
    }
    // A calibration read in the calibration editor asks for no repaint of the Listing: the
    // next paint measures the new texts.
    const auto channel1 = [this] {
      // This is the width between column edges 3 and 4, read from the current layout.
      return standalone->Layout().columnX[4] - standalone->Layout().columnX[3];
    };
    const int before = channel1();
    // A lookup of -raw * 400 lengthens that column's texts. The test asks only for a viewport
    // update, so the next paint must re-measure them.
    for (int raw = 0; raw < kCalLookupSize; ++raw) gCal[0].lookup[raw] = -raw * 400.0f;
    standalone->viewport()->update();
    QTRY_VERIFY(channel1() > before);
    ExpectNothingCut(standalone, "a new calibration");
  }

 private:
  ui::ListingWindow* Standalone(int width = 820) {
    // The window is kept in the QPointer, so TearDown and the next case can delete it.
    standalone = new ui::ListingWindow;
    standalone->resize(width, 420);
    standalone->show();
    if (!QTest::qWaitForWindowExposed(standalone)) return standalone;
    return standalone;
  }

  // Every title and record text whole: its ink off its cell's edges and as wide as drawn
  // alone (a glyph cut off between two others leaves clean edges). The horizontal bar
  // moves across in steps of half the window; each column is seen whole at one of them.
  void ExpectNothingCut(ui::ListingWindow* listing, const QString& legend) {
    // The bar moves in steps of half the viewport, with the last step clamped at its maximum. With
    // no scrolling, the maximum is 0 and the loop makes one pass.
    QScrollBar* bar = listing->horizontalScrollBar();
    ui::GlyphText glyphs;
    glyphs.SetFont(listing->font());
    int seen = 0;
    for (int scroll = 0;; scroll = std::min(scroll + listing->viewport()->width() / 2, bar->maximum())) {
      bar->setValue(scroll);
      const QImage image = listing->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      // Cells come in logical pixels and the grab comes in device pixels, so each area is scaled
      // by the ratio. The measured width may differ from the text drawn alone by at most the
      // ratio.
      const qreal ratio = image.devicePixelRatio();
      const ListingLayout& layout = listing->Layout();
      QCOMPARE(layout.client.left, -scroll);
      const auto expectWhole = [&](const QRect& cell, const QColor& background, const char* text, int k) {
        const QRect area(cell.topLeft() * ratio, cell.size() * ratio);
        const auto [first, last] = InkColumns(image, area, background.rgb());
        const int alone = InkAlone(glyphs, listing->font(), ratio, text, ui::ListingTitleText(k));
        QVERIFY2(first > area.left() && last < area.right() && std::abs(last - first + 1 - alone) <= ratio,
                 qPrintable(QString("%1, column %2: %3").arg(legend).arg(k).arg(text ? text : "title")));
      };
      for (int k = 0; k < kListingColumns; ++k) {
        // A column that is not wholly inside the viewport is left for another scroll step. The bit
        // mask records every column seen whole, and by the end each column must have been seen.
        if (layout.columnX[k] < 0 || layout.columnX[k + 1] > listing->viewport()->width()) continue;
        seen |= 1 << k;
        // Between the column's lines, the last one's being the frame.
        expectWhole(ToQRect(ListingHeaderCell(layout, k)).adjusted(1, 0, -1, 0), Colour(kListingHeaderColour),
                    nullptr, k);
        for (int row = 1; row <= std::min(layout.pageLines, gSurvey.records.count); ++row) {
          ListingRow texts;
          BuildListingRow(row - 1, texts);
          expectWhole(ToQRect(ListingBodyCell(layout, row, k)), kWhite, texts.Column(k), k);
          // The test stops at the first cut text, so one failure does not bury the log under a
          // message for every row.
          if (QTest::currentTestFailed()) return;
        }
      }
      if (scroll == bar->maximum()) break;
    }
    // With n columns, the mask must equal 2^n - 1, which means every bit is set.
    QCOMPARE(seen, (1 << kListingColumns) - 1);
  }
  ui::ListingWindow* FrameListing() {
    QMdiSubWindow* child = fixture.frame->Child(View::Listing);
    // This returns null when the frame has no Listing child.
    return child ? qobject_cast<ui::ListingWindow*>(child->widget()) : nullptr;
  }

  // The QPointer becomes null if the window is deleted, so deleting it again is harmless.
  QPointer<ui::ListingWindow> standalone;
  // This holds a copy of every calibration channel, taken in SetUp and written back in TearDown.
  CalTable savedCal[kCalChannels];
};

namespace {
// This static object adds the class to the UI test registry when the program starts.
RegisterUiTests<ListingWindowTest> registered;
}

}  // namespace orvane::test

#include "listing_window_test.moc"
