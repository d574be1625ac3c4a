/*
 * Fixed-size window that lists the text tags and forwards its buttons to the core with the list's
 * current row. Rebuild has the core rebuild its tag list, then refills the widget with one line
 * per tag, converted through SurveyText. A selection change enables or disables Show, Edit and
 * Delete. The constructor queues the first Rebuild so it runs from the event loop, and the
 * destructor hides any shown tag record.
 */
#include "ui/views/tags_window.h"

#include <QListWidget>
#include <QPushButton>

#include "data/survey.h"
#include "ui/app/window_classes.h"
#include "ui/views/add_edit_tag_text_box.h"
#include "ui/views/survey_text.h"
#include "views/tag_box.h"
#include "views/tags_texts.h"
#include "views/tags_window.h"

namespace orvane::ui {
namespace {

// Turns units into pixels: Units(5, 7, 117, 82) is 10, 14, 234, 164.
QRect Units(int x, int y, int width, int height) {
  return QRect(x * kTagsUnitPixels, y * kTagsUnitPixels, width * kTagsUnitPixels, height * kTagsUnitPixels);
}

}  // namespace

TagsWindow::TagsWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(kTagsClass);
  // The window's background takes the button colour.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);
  setFixedSize(kTagsSize);

  list_ = new QListWidget(this);
  list_->setObjectName(QString::number(kTagsList));
  list_->setGeometry(Units(5, 7, 117, 82));
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The buttons stand 17 units apart, each 14 units high.
  show_ = Button(kTagsShow, text::kTagsShowLabel, 7);
  hide_ = Button(kTagsHide, text::kTagsHideLabel, 24);
  add_ = Button(kTagsAdd, text::kTagsAddLabel, 41);
  edit_ = Button(kTagsEdit, text::kTagsEditLabel, 58);
  delete_ = Button(kTagsDelete, text::kTagsDeleteLabel, 75);

  connect(list_, &QListWidget::itemSelectionChanged, this, &TagsWindow::FollowSelection);
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ShowTagRecord(list_->row(item)); });
  connect(show_, &QPushButton::clicked, this, &TagsWindow::ShowTag);
  connect(hide_, &QPushButton::clicked, this, [] { HideTagRecord(); });
  connect(add_, &QPushButton::clicked, this, &TagsWindow::AddTag);
  connect(edit_, &QPushButton::clicked, this, &TagsWindow::EditTag);
  connect(delete_, &QPushButton::clicked, this, &TagsWindow::DeleteTag);
  // Starts with Show, Edit and Delete disabled, since the list is still empty.
  FollowSelection();
  // Queued, so the list is filled after construction returns.
  QMetaObject::invokeMethod(this, &TagsWindow::Rebuild, Qt::QueuedConnection);
}

TagsWindow::~TagsWindow() { HideTagRecord(); }

QPushButton* TagsWindow::Button(int id, const char* label, int y) {
  auto* button = new QPushButton(QString::fromUtf8(label), this);
  button->setObjectName(QString::number(id));
  // Every button sits at x 130 units (260 pixels) and is 40 by 14 units.
  button->setGeometry(Units(130, y, 40, 14));
  return button;
}

void TagsWindow::Repaint(Area, bool) { update(); }

void TagsWindow::Rebuild() {
  RebuildTagList();
  list_->clear();
  for (int p = 0; p < gSurvey.tags.count; ++p) list_->addItem(SurveyText(TagListLine(p).c_str()));
  // Queued, so the buttons follow the selection as it stands once the refilled list has settled.
  QMetaObject::invokeMethod(this, &TagsWindow::FollowSelection, Qt::QueuedConnection);
}

void TagsWindow::FollowSelection() {
  const bool selected = !list_->selectedItems().isEmpty();
  show_->setEnabled(selected);
  edit_->setEnabled(selected);
  delete_->setEnabled(selected);
}

void TagsWindow::ShowTag() { ShowTagRecord(list_->currentRow()); }

// kNewTag asks the box to add a tag rather than edit one.
void TagsWindow::AddTag() { AddEditTagTextBox::Run(kNewTag, this); }

void TagsWindow::EditTag() { AddEditTagTextBox::Run(list_->currentRow(), this); }

void TagsWindow::DeleteTag() { DeleteTagFromList(list_->currentRow()); }

}  // namespace orvane::ui
