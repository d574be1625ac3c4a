/*
 * Builds the printed plot's dialog and turns its entries into a PrintPlotPlan. The constructor
 * fills the controls from the stored plot settings, and the area choice always starts at the
 * entire map. Callbacks keep the printable-area label in step with the printer line, and keep the
 * corner edits enabled only when Specify is chosen. Confirm gathers the controls, the view's
 * current lat/long and sign formats and the printable page into one state. It leaves the checking
 * and the plan to PrintPlotBoxOk and returns that call's result.
 */
#include "ui/print/print_plot_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "print/print_texts.h"
#include "ui/print/print_destination.h"
#include "ui/print/printer_group.h"
#include "ui/views/spin_bar.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

// Corner edit ids in the order top-left latitude, top-left longitude, bottom-right latitude,
// bottom-right longitude; index k matches mapText[k], and kPageEdit follows the same corner order
// in x and y.
constexpr int kMapEdit[4] = {ctl::kTopLeftLatitude, ctl::kTopLeftLongitude, ctl::kBottomRightLatitude,
                             ctl::kBottomRightLongitude};
constexpr int kPageEdit[4] = {ctl::kTopLeftX, ctl::kTopLeftY, ctl::kBottomRightX, ctl::kBottomRightY};

QLineEdit* Edit(int id, const std::string& text, int length) {
  auto* edit = new QLineEdit(QString::fromStdString(text));
  edit->setObjectName(QString::number(id));
  edit->setMaxLength(length);
  return edit;
}

}  // namespace

PrintPlotBox::PrintPlotBox(QWidget* parent, PrintDestination& destination,
                           std::optional<DisplayedPlotArea> displayed)
    : AppDialog(text::kPrintPlotTemplate, text::kPrintPlotTitle, parent),
      destination_(destination),
      displayed_(displayed) {
  const PrintPlotSettings held = ReadPrintPlotSettings();

  printable_ = Named(ctl::kPrintableArea, new QLabel);
  // Filled now from the destination, and again whenever the printer line reports another printer.
  ShowPrintableArea();

  area_ = new QButtonGroup(this);
  auto* choices = new QVBoxLayout;
  const struct {
    int id;
    const char* label;
    PlotAreaChoice choice;
  } radios[] = {{ctl::kFitEntireArea, text::kFitEntireLabel, PlotAreaChoice::Entire},
                {ctl::kFitDisplayedArea, text::kFitDisplayedLabel, PlotAreaChoice::Displayed},
                {ctl::kSpecifyArea, text::kSpecifyLabel, PlotAreaChoice::Specified}};
  for (const auto& r : radios) {
    auto* radio = Named(r.id, new QRadioButton(Text(r.label)));
    // The button id is the PlotAreaChoice value, so Confirm casts checkedId straight back to the
    // enum.
    area_->addButton(radio, static_cast<int>(r.choice));
    choices->addWidget(radio);
  }
  // The area choice is not restored from the settings; only the corner texts, check boxes and dot
  // size are.
  area_->button(static_cast<int>(PlotAreaChoice::Entire))->setChecked(true);
  connect(area_, &QButtonGroup::idClicked, this, [this] { EnableAreaEdits(); });

  auto* define = new QGroupBox(Text(text::kDefineAreaGroup));
  auto* grid = new QGridLayout(define);
  const char* headings[4] = {text::kLatitudeHeading, text::kLongitudeHeading, text::kPageXHeading,
                             text::kPageYHeading};
  for (int k = 0; k < 4; ++k) grid->addWidget(new QLabel(Text(headings[k])), 0, k + 1);
  grid->addWidget(new QLabel(Text(text::kTopLeftLabel)), 1, 0);
  grid->addWidget(new QLabel(Text(text::kBottomRightLabel)), 2, 0);
  for (int k = 0; k < 4; ++k) {
    map_[k] = Edit(kMapEdit[k], held.mapText[k], kMapTextLength);
    page_[k] = Edit(kPageEdit[k], held.pageText[k], kPageTextLength);
    page_[k]->setMaximumWidth(90);
    // Row 1 holds the top-left corner and row 2 the bottom-right; map edits take columns 1 and 2,
    // page edits columns 3 and 4. For k = 3: row 1 + 3/2 = 2, map column 1 + 3%2 = 2, page column
    // 4.
    grid->addWidget(map_[k], 1 + k / 2, 1 + k % 2);
    grid->addWidget(page_[k], 1 + k / 2, 3 + k % 2);
  }

  confirm_ = Named(ctl::kConfirmCheck, new QCheckBox(Text(text::kConfirmLabel)));
  confirm_->setChecked(held.confirm);
  aspect_ = Named(ctl::kAspectCheck, new QCheckBox(Text(text::kAspectLabel)));
  aspect_->setChecked(held.equalScales);
  titleBlock_ = Named(ctl::kTitleBlockCheck, new QCheckBox(Text(text::kTitleBlockLabel)));
  titleBlock_->setChecked(held.titleBlock);

  dotSize_ = Named(ctl::kDotSizeEdit, new QLineEdit(QString::number(held.dotSize)));
  dotSize_->setMaximumWidth(60);
  auto* spin = new SpinBar(ctl::kDotSizeSpin, this);
  connect(spin, &SpinBar::Stepped, this, [this](bool up) {
    // Each arrow press replaces the edit's text with a value stepped from its current text.
    dotSize_->setText(QString::number(StepPrintDotSize(dotSize_->text().toStdString(), up)));
  });
  auto* dots = new QHBoxLayout;
  dots->addWidget(new QLabel(Text(text::kDotSizeLabel)));
  dots->addWidget(dotSize_);
  dots->addWidget(spin);
  dots->addWidget(new QLabel(Text(text::kDotSizeUnit)));
  dots->addStretch();

  auto* body = new QVBoxLayout;
  body->addWidget(PrinterGroup(this, destination_, [this] { ShowPrintableArea(); }));
  body->addWidget(printable_);
  body->addLayout(choices);
  body->addWidget(define);
  body->addWidget(confirm_);
  body->addWidget(aspect_);
  body->addWidget(titleBlock_);
  body->addLayout(dots);
  SetBody(body);
  // Run once after building, so with Entire checked at the start all eight corner edits begin
  // disabled.
  EnableAreaEdits();
}

void PrintPlotBox::ShowPrintableArea() {
  printable_->setText(QString::fromStdString(PrintableAreaText(destination_.Printable())));
}

void PrintPlotBox::EnableAreaEdits() {
  // Entire and Displayed take no typed corners, so only Specified enables the edits.
  const bool typed = area_->checkedId() == static_cast<int>(PlotAreaChoice::Specified);
  for (int k = 0; k < 4; ++k) {
    map_[k]->setEnabled(typed);
    page_[k]->setEnabled(typed);
  }
}

bool PrintPlotBox::Confirm() {
  PrintPlotBoxState box;
  box.area = static_cast<PlotAreaChoice>(area_->checkedId());
  for (int k = 0; k < 4; ++k) {
    box.mapText[k] = map_[k]->text().toStdString();
    box.pageText[k] = page_[k]->text().toStdString();
  }
  box.confirm = confirm_->isChecked();
  box.equalScales = aspect_->isChecked();
  box.dotSize = dotSize_->text().toStdString();
  // These formats come from the current view settings, not from this dialog.
  box.latLongFormat = gViews.format.latLong;
  box.signStyle = gViews.format.sign;
  box.titleBlock = titleBlock_->isChecked();
  // A closed Plot window reaches PrintPlotBoxOk as a null displayed area; plan_ goes in as the
  // output that Plan returns after OK.
  return PrintPlotBoxOk(box, destination_.Printable(), displayed_ ? &*displayed_ : nullptr, plan_);
}

}  // namespace orvane::ui
