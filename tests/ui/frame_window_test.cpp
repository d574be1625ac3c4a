// The frame window: its look at creation and after start-up, the status bar, the title,
// the busy pointer, message boxes and the calls the reader thread may make.

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>
#include <atomic>
#include <thread>

#include "app/frame_commands.h"
#include "base/busy.h"
#include "base/frame_requests.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "ui/views/listing_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

// Status parts are labels named statusPart0, statusPart1 and statusPart2; the rectangle is in
// status-bar coordinates.
QRect PartRect(QWidget* frame, int part) {
  return frame->findChild<QLabel*>(QStringLiteral("statusPart%1").arg(part))->geometry();
}

}  // namespace

// No frame is started for the slots, so each one can write the settings it needs before calling
// StartFrame.
class FrameWindowTest : public FrameTest {
  Q_OBJECT

 public:
  FrameWindowTest() : FrameTest(Start::NoFrame) {}

 private slots:
  void aNewFrameBeforeInitialisation() {
    // A frame built on the stack without StartFrame shows the state before start-up, with part
    // edges at 50 and 100 before any resize.
    ui::FrameWindow frame;
    QCOMPARE(frame.objectName(), QString("Orvane_Frame"));
    QCOMPARE(frame.windowTitle(), QString("ORVANE"));
    QCOMPARE(frame.Status()->Text(0), QString("Initalising..."));
    QCOMPARE(frame.Status()->Text(1), QString("Idle"));
    QCOMPARE(frame.Status()->Text(2), QString("0 %"));
    QCOMPARE(PartRect(&frame, 0).right() + 1, 50);
    QCOMPARE(PartRect(&frame, 1).left(), 50);
    QCOMPARE(PartRect(&frame, 1).right() + 1, 100);
    QCOMPARE(PartRect(&frame, 2).left(), 100);
    QVERIFY(frame.Status()->isSizeGripEnabled());
    QMdiArea* area = frame.MdiArea();
    QCOMPARE(frame.centralWidget(), area);
    QCOMPARE(area->background().color(), QColor(192, 192, 192));
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(!frame.windowIcon().isNull());
  }

  void withoutSettingsEveryChildOpensAndTextTagsIsInFront() {
    fixture.StartFrame();
    ui::FrameWindow* frame = fixture.frame;
    // The default size, as far as the screen holds it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // With no saved place the frame sits at the screen's top-left; on a 1280×720 screen, for
    // example, it is 1024×720.
    QCOMPARE(frame->frameGeometry(), QRect(screen.topLeft(), QSize(1024, 768).boundedTo(screen.size())));
    QStringList stacking;
    for (QMdiSubWindow* child : frame->MdiArea()->subWindowList(QMdiArea::StackingOrder)) {
      // Each entry pairs a window's title with its widget's object name, from back to front.
      stacking << child->windowTitle() + "=" + child->widget()->objectName();
    }
    QCOMPARE(stacking, QStringList({"Chart=Orvane_Chart", "Plot=Orvane_Plot", "Listing=Orvane_Listing",
                                    "Text Tags=Orvane_Tags"}));
    // Text Tags is opened last, so it is on top and active.
    QCOMPARE(frame->MdiArea()->activeSubWindow(), frame->Child(View::Tags));
    SaveScreenshot(frame, "frame_with_children.png");
  }

  void childWindowsHaveTheirClassesStyles() {
    fixture.StartFrame();
    auto* listing = qobject_cast<QAbstractScrollArea*>(fixture.frame->Child(View::Listing)->widget());
    QCOMPARE(listing->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(listing->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);  // while its texts need more width
    auto* plot = qobject_cast<QAbstractScrollArea*>(fixture.frame->Child(View::Plot)->widget());
    QCOMPARE(plot->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(plot->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(listing->viewport()->palette().color(QPalette::Base), QColor(Qt::white));
    auto* chart = qobject_cast<QAbstractScrollArea*>(fixture.frame->Child(View::Chart)->widget());
    QCOMPARE(chart->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(chart->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(chart->viewport()->palette().color(QPalette::Base), QColor(Qt::white));

    QMdiSubWindow* tags = fixture.frame->Child(View::Tags);
    // Text Tags has no maximise button and a fixed size: the resize is ignored, minimising shrinks
    // it below half its height, and restoring gives back the same size.
    QVERIFY(!(tags->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(tags->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The inner widget is 352×210; the sub-window adds its frame to that.
    QCOMPARE(tags->widget()->size(), QSize(352, 210));
    QCOMPARE(tags->pos(), QPoint(20, 20));
    const QSize before = tags->size();
    tags->resize(before + QSize(100, 100));
    QCOMPARE(tags->size(), before);
    tags->showMinimized();
    QVERIFY(tags->height() < before.height() / 2);
    tags->showNormal();
    QCOMPARE(tags->size(), before);
  }

  void savedPlacesAndChildren() {
    WriteSetting("Main window", "Origin X", "30");
    WriteSetting("Main window", "Origin Y", "40");
    WriteSetting("Main window", "Width", "700");
    WriteSetting("Main window", "Height", "500");
    // With chart and tags hidden, Text Tags' saved origin has no effect and the Listing ends up in
    // front.
    WriteSetting("Main window", "Show chart", "0");
    WriteSetting("Main window", "Show tags", "0");
    WriteSetting("Listing", "Origin X", "10");
    WriteSetting("Listing", "Origin Y", "20");
    WriteSetting("Listing", "Width", "300");
    WriteSetting("Listing", "Height", "200");
    WriteSetting("Text Tags", "Origin X", "55");
    fixture.StartFrame();
    QCOMPARE(fixture.frame->frameGeometry(), QRect(30, 40, 700, 500));
    QCOMPARE(fixture.frame->Child(View::Listing)->geometry(), QRect(10, 20, 300, 200));
    QVERIFY(fixture.frame->Child(View::Plot));
    QVERIFY(!fixture.frame->Child(View::Chart));
    QVERIFY(!fixture.frame->Child(View::Tags));
    QCOMPARE(fixture.frame->MdiArea()->activeSubWindow(), fixture.frame->Child(View::Listing));
  }

  void framePlacementIsKeptOnTheScreen_data() {
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("placed");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = screen.width();
    const int h = screen.height();
    // Expected rectangles are relative to the available area and are shifted by its origin when
    // compared.
    QTest::newRow("negative origin") << QRect(-50, 30, 300, 200) << QRect(0, 30, 300, 200);
    QTest::newRow("past the right edge") << QRect(5000, 30, 300, 200) << QRect(w - 300, 30, 300, 200);
    // A window taller than the screen is cut to the screen's height and moved to the top, so its
    // status bar stays in sight.
    QTest::newRow("taller than the screen: the status bar stays in sight")
        << QRect(10, 30, 300, h + 500) << QRect(10, 0, 300, h);
    QTest::newRow("larger than the screen") << QRect(10, 30, w + 1, h + 1) << QRect(0, 0, w, h);
  }
  void framePlacementIsKeptOnTheScreen() {
    QFETCH(QRect, saved);
    QFETCH(QRect, placed);
    WriteSettingInt("Main window", "Origin X", saved.x());
    WriteSettingInt("Main window", "Origin Y", saved.y());
    WriteSettingInt("Main window", "Width", saved.width());
    WriteSettingInt("Main window", "Height", saved.height());
    fixture.StartFrame();
    const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    QCOMPARE(fixture.frame->frameGeometry(), placed.translated(origin));
  }

  void maximisedWhenSavedSo() {
    WriteSetting("Main window", "Maximised", "1");
    fixture.StartFrame();
    QVERIFY(fixture.frame->isMaximized());
  }

  void statusBarPartsFollowTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("1000") << 1000 << 600 << 800;
    // The rows fit three fifths of the width rounded down for the first edge and a further fifth
    // for the second: 1003 gives 601, then 601 + 200 = 801.
    QTest::newRow("1003, divisions round down") << 1003 << 601 << 801;
    QTest::newRow("640") << 640 << 384 << 512;
  }
  void statusBarPartsFollowTheWidth() {
    QFETCH(int, width);
    QFETCH(int, first);
    QFETCH(int, second);
    fixture.StartFrame();
    fixture.frame->resize(width, 600);
    // The resize and the status layout land later, hence the retrying compares.
    QTRY_COMPARE(fixture.frame->width(), width);
    QTRY_COMPARE(PartRect(fixture.frame, 0),
                 QRect(0, PartRect(fixture.frame, 0).top(), first, PartRect(fixture.frame, 0).height()));
    QCOMPARE(PartRect(fixture.frame, 1).left(), first);
    QCOMPARE(PartRect(fixture.frame, 1).right() + 1, second);
    QCOMPARE(PartRect(fixture.frame, 2).left(), second);
    const QSizeGrip* grip = fixture.frame->Status()->findChild<QSizeGrip*>();
    // The third part ends where the size grip begins.
    QCOMPARE(PartRect(fixture.frame, 2).right() + 1, width - grip->width());
  }

  void aStatusTextShowsOnOneLine() {
    fixture.StartFrame();
    StatusMessage("%s", "Data buffer full\n");
    QCOMPARE(fixture.frame->Status()->Text(0), QStringLiteral("Data buffer full\n"));
    const auto* shown = fixture.frame->Status()->findChild<QLabel*>(QStringLiteral("statusPart0"));
    // The stored text keeps its newline; the label shows it as a space so the part stays on one
    // line.
    QCOMPARE(shown->text(), QStringLiteral("Data buffer full "));
  }

  void titleNamesTheAttachedFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("showPath");
    QTest::addColumn<QString>("title");
    QTest::newRow("no file") << "" << false << "ORVANE";
    QTest::newRow("file, name only") << "/surveys/north/RUN1.DAT" << false << "ORVANE [ RUN1.DAT ]";
    QTest::newRow("file, Show Path") << "/surveys/north/RUN1.DAT" << true
                                     << "ORVANE [ /surveys/north/RUN1.DAT ]";
  }
  void titleNamesTheAttachedFile() {
    QFETCH(QString, file);
    QFETCH(bool, showPath);
    QFETCH(QString, title);
    fixture.StartFrame();
    SetDataFileName(file.toUtf8().constData());
    // Without STATE_SHOW_PATH the title shows only the file name.
    SetStateIf(STATE_SHOW_PATH, showPath);
    UpdateFrameTitle();
    QCOMPARE(fixture.frame->windowTitle(), title);
  }

  void busyPointerFollowsTheBusyCount() {
    fixture.StartFrame();
    SetBusy(1);
    QCOMPARE(fixture.frame->cursor().shape(), Qt::WaitCursor);
    // SetBusy counts its calls: after two SetBusy(1) calls the pointer stays busy until the second
    // SetBusy(0).
    SetBusy(1);
    SetBusy(0);
    QCOMPARE(fixture.frame->cursor().shape(), Qt::WaitCursor);
    SetBusy(0);
    QCOMPARE(fixture.frame->cursor().shape(), Qt::ArrowCursor);
  }

  void messageBoxes_data() {
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("question");
    QTest::addColumn<int>("qtIcon");
    QTest::addColumn<bool>("ownedByFrame");
    QTest::newRow("stop, frame") << int(Owner::Frame) << int(Icon::Stop) << false
                                 << int(QMessageBox::Critical) << true;
    QTest::newRow("question, frame") << int(Owner::Frame) << int(Icon::Question) << true
                                     << int(QMessageBox::Question) << true;
    QTest::newRow("exclamation, no owner")
        << int(Owner::None) << int(Icon::Exclamation) << false << int(QMessageBox::Warning) << false;
    // With no dialog open, a box meant for the active dialog falls back to the frame as owner.
    QTest::newRow("information, no dialog open") << int(Owner::ActiveDialog) << int(Icon::Information)
                                                 << false << int(QMessageBox::Information) << true;
  }
  void messageBoxes() {
    QFETCH(int, owner);
    QFETCH(int, icon);
    QFETCH(bool, question);
    QFETCH(int, qtIcon);
    QFETCH(bool, ownedByFrame);
    fixture.StartFrame();
    // The answer is queued before ShowMessage because the box is modal and blocks until it is
    // answered.
    auto seen = AnswerNextBox(question ? QMessageBox::Yes : QMessageBox::Ok);
    const Answer answer =
        GetShell().ShowMessage(static_cast<Owner>(owner), "<< PC port error >>\nline two",
                               static_cast<Icon>(icon), question ? Buttons::YesNo : Buttons::Ok);
    QVERIFY(seen->seen);
    QCOMPARE(answer, question ? Answer::Yes : Answer::Ok);
    QCOMPARE(seen->title, QString("ORVANE"));
    QCOMPARE(seen->text, QString("<< PC port error >>\nline two"));
    QCOMPARE(int(seen->icon), qtIcon);
    QCOMPARE(seen->buttons,
             question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen->parent, ownedByFrame ? static_cast<QWidget*>(fixture.frame) : nullptr);
    // A dialog with a close button alone, modal to its owner and centred on it.
    QCOMPARE(seen->flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(seen->flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(seen->flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // A box with no owner is application modal, while a box owned by the frame is modal to the
    // frame only.
    QCOMPARE(seen->modality, ownedByFrame ? Qt::WindowModal : Qt::ApplicationModal);
    if (ownedByFrame) {
      const QPoint offCentre = seen->outer.center() - fixture.frame->frameGeometry().center();
      // Centring may be off by one pixel from rounding the halves.
      QVERIFY2(offCentre.manhattanLength() <= 1,
               qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }
  }

  void aBoxKeepsEachLineWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("the web address") << "Failed to open browser.\n\nPlease manually open a browser and visit "
                                        "\"https://www.zemtra.example/orvane\".";
    QTest::newRow("a long path") << "Warning:\nOriginal calibration file "
                                    "\"/home/surveyor/calibration/north-site/2024/channel-one-antenna.cal\"\n"
                                    "for channel 1 does not exist";
  }
  void aBoxKeepsEachLineWhole() {
    QFETCH(QString, text);
    fixture.StartFrame();
    auto seen = AnswerNextBox(QMessageBox::Ok);
    GetShell().ShowMessage(Owner::Frame, text.toStdString(), Icon::Stop, Buttons::Ok);
    QVERIFY(seen->seen);
    // linesWhole is set by the fixture's box handler when no line of the text was wrapped.
    QVERIFY(seen->linesWhole);
  }

  void readerThreadStatusIsShownBeforeTheCallReturns() {
    fixture.StartFrame();
    std::atomic<bool> returned{false};
    QString shownWhenReturned;
    std::thread reader([&] {
      StatusMessage("<< Checksum error %d >>", 3);
      returned = true;
    });
    // The status is read only after the thread has returned and without a retry, so StatusMessage
    // must set it before returning to the reader thread.
    QTRY_VERIFY(returned);
    reader.join();
    QCOMPARE(fixture.frame->Status()->Text(0), QString("<< Checksum error 3 >>"));
  }

  void readerThreadRequestsArePosted() {
    fixture.StartFrame();
    QWidget* viewport =
        qobject_cast<QAbstractScrollArea*>(fixture.frame->Child(View::Listing)->widget())->viewport();
    DeliverPostedEvents();  // the paints of the start are over
    // PaintCounter counts paint events on the Listing's viewport from here on.
    auto* counter = new PaintCounter(viewport);
    std::thread reader([] {
      GetShell().RequestRepaint(View::Listing, Area::ListingCurrentValues, false);
      GetShell().PostMessage(Owner::Frame, "Self test passed", Icon::Information);
    });
    reader.join();
    // The box is expected only after this, because the thread's requests are posted and take
    // effect when the event loop runs.
    auto seen = AnswerNextBox(QMessageBox::Ok);
    QTRY_VERIFY(counter->Paints() > 0);
    QTRY_VERIFY(seen->seen);
    QCOMPARE(seen->text, QString("Self test passed"));
    QCOMPARE(int(seen->icon), int(QMessageBox::Information));
  }

  void fontsReloadOnRequestFour() {
    fixture.StartFrame();
    WriteSetting("Listing", "FontName", "DejaVu Sans");
    WriteSetting("Listing", "FontSize", "15");
    WriteSetting("Chart", "FontName", "DejaVu Serif");
    GetShell().PostFrameRequest(REQ_RELOAD_FONTS);
    QWidget* listing = fixture.frame->Child(View::Listing)->widget();
    // The reload request is posted, so the Listing's font changes only once events are delivered.
    QTRY_COMPARE(listing->font().family(), QString("DejaVu Sans"));
    QCOMPARE(listing->font().pointSize(), 15);
    const QFont chart = fixture.frame->Child(View::Chart)->widget()->font();
    QCOMPARE(chart.family(), QString("DejaVu Serif"));
    // The Chart takes only the saved family and keeps point size 12; the Plot has no saved font
    // and keeps Arial 12.
    QCOMPARE(chart.pointSize(), 12);
    const QFont plot = fixture.frame->Child(View::Plot)->widget()->font();
    QCOMPARE(plot.family(), QString("Arial"));
    QCOMPARE(plot.pointSize(), 12);
  }

  void viewTitlesGoToOpenWindowsOnly() {
    WriteSetting("Main window", "Show chart", "0");
    fixture.StartFrame();
    GetShell().SetViewTitle(View::Plot, "Plot - Ch 2");
    GetShell().SetViewTitle(View::Chart, "Chart - Ch 2");
    QCOMPARE(fixture.frame->Child(View::Plot)->windowTitle(), QString("Plot - Ch 2"));
    // A title for a closed view does not open that view.
    QVERIFY(!fixture.frame->Child(View::Chart));
  }
};

namespace {
RegisterUiTests<FrameWindowTest> registered;
}

}  // namespace orvane::test

#include "frame_window_test.moc"
