/*
 * A dialog of four line edits, the three power breaks and the dot size, each paired with a spin
 * bar, and swatches of the plot colours from gViews.plotStyle. The core gives the starting texts
 * and computes each spin step from all four texts. It also decides whether OK may close the
 * dialog. This widget only gathers the texts and shows what the core returns. Edits and spin bars
 * pair by index: entry e of kEditIds and kSpinIds belongs to the same row.
 */
#include "ui/views/colours_box.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frame_commands.h"
#include "ui/app/centre_window.h"
#include "ui/views/spin_bar.h"
#include "ui/views/view_drawing.h"
#include "views/colours_box.h"
#include "views/plot_texts.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

// The order matches ColoursEdits::text, so index 3 is the dot size in every array and loop here.
constexpr int kEditIds[4] = {kColoursBreak1Edit, kColoursBreak2Edit, kColoursBreak3Edit, kColoursDotSizeEdit};
constexpr int kSpinIds[4] = {kColoursBreak1Spin, kColoursBreak2Spin, kColoursBreak3Spin, kColoursDotSizeSpin};
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

// The swatch of a dot colour beside the edits.
QLabel* Swatch(const Rgb& colour, QWidget* parent) {
  QPixmap picture(16, 16);
  picture.fill(ToQColor(colour));
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  // The outline runs over pixels 0 to 15, the pixmap's outermost row and column.
  painter.drawRect(0, 0, 15, 15);
  // The painter is ended before the pixmap goes to the label, so the label gets the finished
  // drawing.
  painter.end();
  auto* label = new QLabel(parent);
  label->setPixmap(picture);
  return label;
}

QPushButton* Button(const char* text, int id, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(QString::number(id));
  return button;
}

// All four texts are read in index order, unchecked; the core judges them.
ColoursEdits CurrentEdits(QLineEdit* const edits[4]) {
  ColoursEdits now;
  for (int e = 0; e < 4; ++e) now.text[e] = edits[e]->text().toStdString();
  return now;
}

}  // namespace

ColoursBox::ColoursBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ColoursBox"));
  setWindowTitle(QString::fromUtf8(text::kColoursBoxTitle));
  const ColoursEdits initial = ColoursBoxInitialEdits();
  for (int e = 0; e < 4; ++e) {
    edits_[e] = new QLineEdit(QString::fromStdString(initial.text[e]), this);
    edits_[e]->setObjectName(QString::number(kEditIds[e]));
    edits_[e]->setMaximumWidth(90);
  }
  SpinBar* spins[4];
  for (int e = 0; e < 4; ++e) {
    spins[e] = new SpinBar(kSpinIds[e], this);
    const int id = kSpinIds[e];
    // The id is captured by value, so each spin bar steps with its own id.
    connect(spins[e], &SpinBar::Stepped, this, [this, id](bool up) { Step(id, up); });
  }

  auto* colour = new QGroupBox(QStringLiteral("Colour"), this);
  auto* grid = new QGridLayout(colour);
  const Rgb* colours = gViews.plotStyle.colour;
  // Row 0 holds the High label, rows 1 to 3 each break with its colour's swatch, and row 4 the
  // kColourNone swatch beside Low.
  grid->addWidget(new QLabel(QStringLiteral("High"), colour), 0, 1);
  for (int b = 0; b < 3; ++b) {
    grid->addWidget(Swatch(colours[b], colour), b + 1, 0);
    grid->addWidget(edits_[b], b + 1, 1);
    grid->addWidget(spins[b], b + 1, 2);
  }
  grid->addWidget(Swatch(colours[kColourNone], colour), 4, 0);
  grid->addWidget(new QLabel(QStringLiteral("Low"), colour), 4, 1);

  auto* size = new QGroupBox(QStringLiteral("Size"), this);
  auto* sizeRow = new QHBoxLayout(size);
  sizeRow->addWidget(edits_[3]);
  sizeRow->addWidget(spins[3]);
  sizeRow->addWidget(new QLabel(QStringLiteral("Pixels"), size));
  sizeRow->addStretch();

  QPushButton* ok = Button("OK", kOkId, this);
  QPushButton* cancel = Button("Cancel", kCancelId, this);
  QPushButton* help = Button("&Help", kDialogHelpButton, this);
  ok->setDefault(true);
  // OK goes through Accept, not straight to accept, so the core can refuse and keep the dialog
  // open.
  connect(ok, &QPushButton::clicked, this, &ColoursBox::Accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(); });

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  buttons->addStretch();
  auto* groups = new QVBoxLayout;
  groups->addWidget(colour);
  groups->addWidget(size);
  auto* whole = new QHBoxLayout(this);
  whole->addLayout(groups);
  whole->addLayout(buttons);
}

// A linear search over the four edit ids; any other id gives nullptr.
QLineEdit* ColoursBox::Edit(int id) const {
  for (int e = 0; e < 4; ++e) {
    if (kEditIds[e] == id) return edits_[e];
  }
  return nullptr;
}

void ColoursBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreWindow(this, 0);
}

void ColoursBox::Step(int spinId, bool up) {
  // The core takes all four texts and returns all four, so a step may change any edit. Only texts
  // that differ are set, and the unchanged edits are left untouched.
  const ColoursEdits stepped = StepColoursEdit(CurrentEdits(edits_), spinId, up);
  for (int e = 0; e < 4; ++e) {
    const QString text = QString::fromStdString(stepped.text[e]);
    if (edits_[e]->text() != text) edits_[e]->setText(text);
  }
}

void ColoursBox::Accept() {
  // When the core refuses, the dialog stays open with the edits as typed.
  if (AcceptColoursBox(CurrentEdits(edits_))) accept();
}

}  // namespace orvane::ui
