#include "ui/app/child_windows.h"

#include <QAction>
#include <QIcon>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>

#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "ui/app/window_arrangement.h"
#include "ui/app/window_classes.h"
#include "ui/views/chart_window.h"
#include "ui/views/listing_window.h"
#include "ui/views/plot_window.h"
#include "ui/views/tags_window.h"

namespace orvane::ui {
namespace {

constexpr QSize kSmallestDefaultSize{200, 150};

QWidget* CreateView(View kind) {
  switch (kind) {
    case View::Listing:
      return new ListingWindow;
    case View::Plot:
      return new PlotWindow;
    case View::Chart:
      return new ChartWindow;
    case View::Tags:
      return new TagsWindow;
    default:
      return nullptr;
  }
}

const char* IconOf(View kind) {
  switch (kind) {
    case View::Listing:
      return kListingIcon;
    case View::Plot:
      return kPlotIcon;
    case View::Chart:
      return kChartIcon;
    default:
      return kTagsIcon;
  }
}

// Without a saved size a child takes three quarters of the client area, as the window
// system's default for a new document window does.
QSize DefaultSize(const QMdiArea* area) {
  const QSize client = area->viewport()->size();
  return QSize(client.width() * 3 / 4, client.height() * 3 / 4).expandedTo(kSmallestDefaultSize);
}

// Without a saved place a child goes one title bar's height below and right of the one
// opened before it.
QPoint DefaultOrigin(const QMdiArea* area, const QMdiSubWindow* child) {
  const int step = TitleBarHeight(child);
  const int before = static_cast<int>(area->subWindowList().size()) - 1;
  return QPoint(before * step, before * step);
}

void Place(QMdiSubWindow* child, QMdiArea* area, const char* section, View kind) {
  const int x = ReadSettingInt(section, keys::kOriginX, keys::kUseDefault);
  const int y = ReadSettingInt(section, keys::kOriginY, keys::kUseDefault);
  const int width = ReadSettingInt(section, keys::kWidth, keys::kUseDefault);
  const int height = ReadSettingInt(section, keys::kHeight, keys::kUseDefault);
  // The Text Tags window has its own size and its own default place.
  const QPoint fallback =
      kind == View::Tags ? QPoint(kTagsDefaultOrigin, kTagsDefaultOrigin) : DefaultOrigin(area, child);
  if (kind != View::Tags) {
    const QSize size = DefaultSize(area);
    child->resize(width == keys::kUseDefault ? size.width() : width,
                  height == keys::kUseDefault ? size.height() : height);
  }
  child->move(x == keys::kUseDefault ? fallback.x() : x, y == keys::kUseDefault ? fallback.y() : y);
}

}  // namespace

const char* ChildTitle(View kind) {
  switch (kind) {
    case View::Listing:
      return keys::kListing;
    case View::Plot:
      return keys::kPlot;
    case View::Chart:
      return keys::kChart;
    case View::Tags:
      return keys::kTextTags;
    default:
      return "";
  }
}

ChildWindow::ChildWindow(View kind) : kind_(kind) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The system menu shows Ctrl+F4 beside Close, but the key is the frame's and acts on
  // whichever child is active: a key of every child's own would clash with the others'.
  if (QMenu* menu = systemMenu()) {
    for (QAction* action : menu->actions()) action->setShortcutContext(Qt::WidgetShortcut);
  }
  setWindowIcon(QIcon(QString::fromUtf8(IconOf(kind))));
  if (kind == View::Tags) {
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  }
}

ChildWindow::~ChildWindow() { WritePlacement(); }

void ChildWindow::WritePlacement() const {
  if (isMinimized() || isMaximized()) return;
  const char* section = ChildTitle(kind_);
  const QRect outer = geometry();
  WriteSettingInt(section, keys::kOriginX, outer.x());
  WriteSettingInt(section, keys::kOriginY, outer.y());
  if (kind_ == View::Tags) return;
  WriteSettingInt(section, keys::kWidth, outer.width());
  WriteSettingInt(section, keys::kHeight, outer.height());
}

QMdiSubWindow* CreateChildWindow(QMdiArea* area, const char* title, View kind) {
  if (!area) return nullptr;
  QWidget* view = CreateView(kind);
  if (!view) return nullptr;
  auto* child = new ChildWindow(kind);
  child->setWidget(view);
  child->setWindowTitle(QString::fromUtf8(title));
  area->addSubWindow(child);
  Place(child, area, title, kind);
  // The Text Tags window keeps the size of its contents; minimised, it is its title bar.
  if (kind == View::Tags) child->layout()->setSizeConstraint(QLayout::SetFixedSize);
  child->show();
  return child;
}

}  // namespace orvane::ui
