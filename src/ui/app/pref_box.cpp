/*
 * Builds the preferences dialog. For each font view there is a family list, a size edit and step
 * arrows; then come four option boxes; then a plot group with the legend box and the background
 * map box, path edit and select button. Every control starts from CurrentPreferences. Confirm
 * reads them all back into a PreferencesForm and returns what ApplyPreferences returns. The family
 * list is read from QFontDatabase once and serves both as each list's items and for
 * FindFontFamily, so an index found in it is an index in each list.
 */
#include "ui/app/pref_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/settings_dialog_texts.h"
#include "map/background_map.h"

namespace orvane::ui {
namespace {

constexpr int kSizeWidth = 40;
constexpr int kFontListWidth = 220;

// The spin arrows beside a size edit: each press steps the edit's value by one.
QWidget* SpinArrows(int id, QLineEdit* edit) {
  // The arrows sit in a margin-free widget named by the spin control's id, with the upper arrow
  // first.
  auto* arrows = new QWidget;
  arrows->setObjectName(QString::number(id));
  auto* column = new QVBoxLayout(arrows);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (int step : {+1, -1}) {
    auto* arrow = new QToolButton;
    arrow->setObjectName(step > 0 ? QStringLiteral("up") : QStringLiteral("down"));
    arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
    arrow->setFixedSize(18, 11);
    // Holding an arrow down repeats its click, so the size keeps stepping; StepFontSize is given
    // the edit's text as it stands, whether typed or stepped.
    arrow->setAutoRepeat(true);
    // The edit is the connection's context, so the connection ends with the edit.
    QObject::connect(arrow, &QToolButton::clicked, edit, [edit, step] {
      edit->setText(QString::fromStdString(StepFontSize(edit->text().toStdString(), step)));
    });
    column->addWidget(arrow);
  }
  return arrows;
}

std::vector<std::string> FontFamilies() {
  std::vector<std::string> families;
  for (const QString& family : QFontDatabase::families()) families.push_back(family.toStdString());
  return families;
}

}  // namespace

PrefBox::PrefBox(QWidget* parent) : AppDialog(text::kPrefTemplate, text::kPrefTitle, parent) {
  const PreferencesForm form = CurrentPreferences();
  const std::vector<std::string> families = FontFamilies();
  QStringList names;
  for (const std::string& family : families) names.append(QString::fromStdString(family));

  auto* fonts = new QGroupBox(Text(text::kFontsGroup));
  auto* grid = new QGridLayout(fonts);
  for (int v = 0; v < kFontViews; ++v) {
    fontName_[v] = Named(ctl::kFontList[v], new QComboBox);
    fontName_[v]->addItems(names);
    fontName_[v]->setFixedWidth(kFontListWidth);
    // Should FindFontFamily give -1, the list starts with no entry selected.
    fontName_[v]->setCurrentIndex(FindFontFamily(families, form.fontName[v]));
    fontSize_[v] = Named(ctl::kFontSizeEdit[v], new QLineEdit(QString::fromStdString(form.fontSize[v])));
    fontSize_[v]->setFixedWidth(kSizeWidth);
    fontSize_[v]->setAlignment(Qt::AlignRight);
    grid->addWidget(new QLabel(Text(text::kFontViewLabel[v])), v, 0);
    grid->addWidget(fontName_[v], v, 1);
    grid->addWidget(fontSize_[v], v, 2);
    grid->addWidget(SpinArrows(ctl::kFontSizeSpin[v], fontSize_[v]), v, 3);
  }

  showPath_ = Named(ctl::kShowPathCheck, new QCheckBox(Text(text::kShowPathLabel)));
  loadStoredData_ = Named(ctl::kLoadStoredDataCheck, new QCheckBox(Text(text::kLoadStoredDataLabel)));
  checkStoredData_ = Named(ctl::kCheckStoredDataCheck, new QCheckBox(Text(text::kCheckStoredDataLabel)));
  plotCurrentPosition_ =
      Named(ctl::kPlotCurrentPositionCheck, new QCheckBox(Text(text::kPlotCurrentPositionLabel)));
  showPath_->setChecked(form.showPath);
  loadStoredData_->setChecked(form.loadStoredData);
  checkStoredData_->setChecked(form.checkStoredData);
  plotCurrentPosition_->setChecked(form.plotCurrentPosition);

  auto* plot = new QGroupBox(Text(text::kPlotExtrasGroup));
  auto* plotRows = new QGridLayout(plot);
  showLegend_ = Named(ctl::kShowLegendCheck, new QCheckBox(Text(text::kShowLegendLabel)));
  showLegend_->setChecked(form.showLegend);
  showBackgroundMap_ =
      Named(ctl::kShowBackgroundMapCheck, new QCheckBox(Text(text::kShowBackgroundMapLabel)));
  showBackgroundMap_->setChecked(form.showBackgroundMap);
  backgroundMap_ = Named(ctl::kBackgroundMapEdit, new QLineEdit(QString::fromStdString(form.backgroundMap)));
  backgroundMap_->setMinimumWidth(kFontListWidth);
  auto* select = Named(ctl::kBackgroundMapSelect, new QPushButton(Text(text::kBackgroundMapSelectLabel)));
  // The picker starts from the path in the edit. When AskForMapFile returns false, the edit and
  // the box stay as they were; otherwise the chosen path goes into the edit and the map is
  // switched on.
  connect(select, &QPushButton::clicked, this, [this] {
    std::string path = backgroundMap_->text().toStdString();
    if (!AskForMapFile(Owner::ActiveDialog, path)) return;
    backgroundMap_->setText(QString::fromStdString(path));
    showBackgroundMap_->setChecked(true);
  });
  // The legend box spans all three columns of row 0; row 1 holds the map box, the path edit and
  // the select button.
  plotRows->addWidget(showLegend_, 0, 0, 1, 3);
  plotRows->addWidget(showBackgroundMap_, 1, 0);
  plotRows->addWidget(backgroundMap_, 1, 1);
  plotRows->addWidget(select, 1, 2);

  auto* body = new QVBoxLayout;
  body->addWidget(fonts);
  // The four option boxes stand between the fonts group and the plot group, in this order.
  for (QCheckBox* box : {showPath_, loadStoredData_, checkStoredData_, plotCurrentPosition_})
    body->addWidget(box);
  body->addWidget(plot);
  SetBody(body);
}

bool PrefBox::Confirm() {
  PreferencesForm form;
  for (int v = 0; v < kFontViews; ++v) {
    // A list with nothing selected writes no name, so that view's font name keeps whatever a fresh
    // PreferencesForm holds.
    if (fontName_[v]->currentIndex() >= 0) form.fontName[v] = fontName_[v]->currentText().toStdString();
    // Sizes go over as typed, with no check here.
    form.fontSize[v] = fontSize_[v]->text().toStdString();
  }
  form.showPath = showPath_->isChecked();
  form.loadStoredData = loadStoredData_->isChecked();
  form.checkStoredData = checkStoredData_->isChecked();
  form.plotCurrentPosition = plotCurrentPosition_->isChecked();
  form.showLegend = showLegend_->isChecked();
  form.showBackgroundMap = showBackgroundMap_->isChecked();
  form.backgroundMap = backgroundMap_->text().toStdString();
  return ApplyPreferences(form);
}

}  // namespace orvane::ui
