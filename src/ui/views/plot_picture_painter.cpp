/*
 * Renders the Plot's map area at any requested size and returns the PNG or SVG file as a byte
 * string. RenderPlotPicture gets a plan for that size and points a painter at either a
 * QSvgGenerator or a QImage, both writing into an in-memory buffer. DrawPicture then paints, in
 * order, white, the message, the background map, the current square, every record's squares, the
 * mark and the legend. Unlike the window's cached image, each dot goes through painter.fillRect,
 * so SVG output keeps it as a shape.
 */
#include "ui/views/plot_picture_painter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "data/survey.h"
#include "map/map_placement.h"
#include "ui/views/plot_background.h"
#include "ui/views/plot_legend_painter.h"
#include "ui/views/view_drawing.h"
#include "views/plot_texts.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

const Rgb kMarkColour{192, 0, 0};
constexpr const char* kSvgTitle = "ORVANE plot";
// Stated as the resolution of the SVG.
constexpr int kSvgDotsPerInch = 96;  // a pixel of the plot is a pixel of a browser showing the file

// As the window draws its map area, with every dot a rectangle of its own, so an SVG holds
// them as shapes a report's editor can work with.
void DrawPicture(QPainter& painter, const PlotPaintPlan& plan, int width, int height, const QFont& font) {
  // The picture's own coordinates start at 0,0, so the mark lines below span 0 to width-1 and 0 to
  // height-1.
  const PixelRect area{0, 0, width, height};
  painter.fillRect(ToQRect(area), Qt::white);
  painter.setFont(font);
  const char* message = plan.message == PlotMessage::NoData      ? text::kNoData
                        : plan.message == PlotMessage::Suspended ? text::kDisplaySuspended
                                                                 : nullptr;
  if (message) {
    DrawTextCentredAbove(painter, QString::fromUtf8(message), width / 2, height / 2, ToQRect(area), QRect());
  }
  if (!plan.dots) return;
  SharedBackground().Draw(painter, PlotTransform(plan.plan.frame), area, true);
  // The current-position square uses colour slot 4 and lies under the dots.
  if (plan.currentPosition) painter.fillRect(ToQRect(plan.currentSquare.rect), ToQColor(plan.colour[4]));
  const RecordStore& records = gSurvey.records;
  PlotSquare squares[4];
  for (int i = 0; i < records.count; ++i) {
    const uint8_t raw[4] = {records.reading[0][i], records.reading[1][i], records.reading[2][i],
                            records.reading[3][i]};
    const int n = RecordDotSquares(plan.plan, records.latitude[i], records.longitude[i], raw, squares);
    for (int k = 0; k < n; ++k)
      painter.fillRect(ToQRect(squares[k].rect), ToQColor(plan.colour[squares[k].colour]));
  }
  if (plan.mark) {
    DrawDottedRun(painter, {plan.markX, 0, plan.markX, height - 1, kMarkColour});
    DrawDottedRun(painter, {0, plan.markY, width - 1, plan.markY, kMarkColour});
  }
  // The legend comes last, so it lies over the dots and the mark.
  if (gViews.plot.showLegend) DrawPlotLegend(painter, plan);
}

}  // namespace

std::string RenderPlotPicture(PictureFormat format, int width, int height, const QFont& font) {
  const PlotPaintPlan plan = PlotPicturePlan(width, height);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == PictureFormat::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setResolution(kSvgDotsPerInch);
    // The view box equals the size, so one SVG unit is one plot pixel.
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setTitle(QString::fromUtf8(kSvgTitle));
    // The painter ends when this block closes, which finishes the SVG output before the bytes are
    // read.
    QPainter painter(&svg);
    DrawPicture(painter, plan, width, height, font);
  } else {
    QImage image(width, height, QImage::Format_RGB32);
    // An image that could not be allocated gives the empty string, the failure value.
    if (image.isNull()) return {};
    {
      QPainter painter(&image);
      DrawPicture(painter, plan, width, height, font);
    }
    if (!image.save(&buffer, "PNG")) return {};
  }
  // The copy takes the byte array's full size, so zero bytes in the PNG data are kept.
  return bytes.toStdString();
}

}  // namespace orvane::ui
