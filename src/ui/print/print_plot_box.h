#pragma once
// The printed plot's dialog (template PrintPlotBox): the printer, which part of the map
// goes onto which part of the page, and the dots' size.

#include <optional>

#include "print/print_plot.h"
#include "ui/app/app_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace orvane::ui {

class PrintDestination;

class PrintPlotBox final : public AppDialog {
  Q_OBJECT

 public:
  // displayed is what the Plot window shows, when it is open.
  PrintPlotBox(QWidget* parent, PrintDestination& destination, std::optional<DisplayedPlotArea> displayed);

  // What OK settled.
  const PrintPlotPlan& Plan() const { return plan_; }

 protected:
  bool Confirm() override;

 private:
  void ShowPrintableArea();
  void EnableAreaEdits();

  PrintDestination& destination_;
  std::optional<DisplayedPlotArea> displayed_;
  QLabel* printable_;
  QButtonGroup* area_;
  QLineEdit* map_[4];
  QLineEdit* page_[4];
  QCheckBox* confirm_;
  QCheckBox* aspect_;
  QCheckBox* titleBlock_;
  QLineEdit* dotSize_;
  PrintPlotPlan plan_{};
};

}  // namespace orvane::ui
