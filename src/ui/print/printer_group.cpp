/*
 * Builds the printer row shared by the print dialogs: a read-only description of the destination,
 * and a button that opens the print dialog for it.
 */
#include "ui/print/printer_group.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/settings_dialog_texts.h"
#include "print/print_texts.h"
#include "ui/app/app_dialog.h"
#include "ui/print/print_destination.h"

namespace orvane::ui {

QWidget* PrinterGroup(QWidget* dialog, PrintDestination& destination, std::function<void()> changed) {
  auto* group = new QGroupBox(Text(text::kPrinterGroup));
  auto* row = new QHBoxLayout(group);
  auto* text = new QLineEdit(destination.Description());
  text->setObjectName(QString::number(ctl::kPrinterText));
  text->setReadOnly(true);
  text->setMinimumWidth(360);
  auto* select = new QPushButton(Text(text::kPrinterSelectButton));
  select->setObjectName(QString::number(ctl::kPrinterSelect));
  // The lambda holds destination by reference, so the destination must outlive the dialog; the
  // text and the callback change only after a confirmed Select.
  QObject::connect(select, &QPushButton::clicked, dialog, [dialog, &destination, text, changed] {
    if (!destination.Select(dialog)) return;
    text->setText(destination.Description());
    if (changed) changed();
  });
  row->addWidget(text);
  row->addWidget(select);
  return group;
}

}  // namespace orvane::ui
