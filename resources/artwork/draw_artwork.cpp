// Draws the program's pictures: the sign-on picture (signon.png, 480 x 380, shown stretched over the
// 240 x 190 sign-on pop-up), the five 64 x 64 window icons (icons/frame.png, listing.png,
// plot.png, chart.png, tags.png) and the desktop's icon of the program, the frame icon drawn
// afresh at each size desktops use (icons/hicolor/NxN/orvane.png). The PNG files are committed and compiled into the program, so
// this tool is not part of the normal build; run it by hand after changing the artwork. From the
// repository root: g++ -std=c++20 -fPIC resources/artwork/draw_artwork.cpp -o /tmp/draw_artwork
// $(pkg-config --cflags --libs Qt6Gui), then QT_QPA_PLATFORM=offscreen /tmp/draw_artwork resources
// (the argument is the folder that receives signon.png and icons/). Text is set in DejaVu Sans
// (Debian package fonts-dejavu-core); look at every picture before committing it.

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kSignOnWidth = 480;
constexpr int kSignOnHeight = 380;
constexpr int kIconSize = 64;

const QColor kNavyTop(8, 22, 44);
const QColor kNavyBottom(13, 50, 78);
const QColor kAccent(96, 214, 232);
const QColor kPale(212, 228, 240);
const QColor kSheetEdge(84, 98, 116);
const QColor kInk(52, 66, 86);

// The plot's default dot colours (high, mid, low, none), so the pictures echo what the Plot shows.
const QColor kDotHigh(0, 0, 255);
const QColor kDotMid(0, 200, 0);
const QColor kDotLow(230, 0, 0);
const QColor kDotNone(0, 0, 0);

QFont TextFont(int pixelSize, QFont::Weight weight, qreal letterSpacing) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Centres a line of text on x = centreX with its baseline at y; letter spacing also follows the last
// letter, so it is left out of the width that is centred.
void DrawCentredText(QPainter& painter, const QString& text, const QFont& font, qreal centreX, qreal baseline,
                     const QColor& colour) {
  painter.setFont(font);
  painter.setPen(colour);
  const qreal width = QFontMetricsF(font).horizontalAdvance(text) - font.letterSpacing();
  painter.drawText(QPointF(centreX - width / 2.0, baseline), text);
}

// Arcs of a radio wave on both sides of the point, one per radius, fading outward.
void DrawWaves(QPainter& painter, QPointF centre, const qreal* radii, int count, qreal penWidth,
               const QColor& colour, qreal spanDegrees) {
  for (int i = 0; i < count; ++i) {
    QColor faded = colour;
    faded.setAlphaF(1.0 - 0.22 * i);
    painter.setPen(QPen(faded, penWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF box(centre.x() - radii[i], centre.y() - radii[i], 2 * radii[i], 2 * radii[i]);
    const int span = static_cast<int>(spanDegrees * 16);
    painter.drawArc(box, -span / 2, span);
    painter.drawArc(box, 180 * 16 - span / 2, span);
  }
}

// A lattice mast from its tip down to a base of the given half width, with a radiator ball on top.
void DrawMast(QPainter& painter, QPointF tip, qreal height, qreal halfBase, qreal penWidth,
              const QColor& steel, const QColor& radiator, qreal radiatorRadius) {
  const QPointF left(tip.x() - halfBase, tip.y() + height);
  const QPointF right(tip.x() + halfBase, tip.y() + height);
  painter.setPen(QPen(steel, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(tip, left);
  painter.drawLine(tip, right);
  // Cross bracing: zig-zag between the legs at three heights.
  constexpr int kLevels = 3;
  QPointF previous = left;
  for (int level = 1; level <= kLevels; ++level) {
    const qreal t = 1.0 - static_cast<qreal>(level) / (kLevels + 1);
    const qreal y = tip.y() + height * t;
    const qreal half = halfBase * t;
    const QPointF next(level % 2 == 1 ? tip.x() + half : tip.x() - half, y);
    painter.drawLine(previous, next);
    previous = next;
  }
  painter.drawLine(left, right);
  painter.setPen(Qt::NoPen);
  painter.setBrush(radiator);
  painter.drawEllipse(tip, radiatorRadius, radiatorRadius);
}

QImage NewImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void DrawSignOnBackground(QPainter& painter) {
  QLinearGradient sky(0, 0, 0, kSignOnHeight);
  sky.setColorAt(0.0, kNavyTop);
  sky.setColorAt(1.0, kNavyBottom);
  painter.fillRect(QRectF(0, 0, kSignOnWidth, kSignOnHeight), sky);

  // A faint map grid, as on the Plot.
  QColor grid = kAccent;
  grid.setAlphaF(0.07);
  painter.setPen(QPen(grid, 1.0));
  for (int x = 20; x < kSignOnWidth; x += 40)
    painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kSignOnHeight));
  for (int y = 30; y < kSignOnHeight; y += 40)
    painter.drawLine(QPointF(0, y + 0.5), QPointF(kSignOnWidth, y + 0.5));

  // Glow behind the mast.
  QRadialGradient glow(QPointF(kSignOnWidth / 2.0, 70), 150);
  QColor inner = kAccent;
  inner.setAlphaF(0.20);
  QColor outer = kAccent;
  outer.setAlphaF(0.0);
  glow.setColorAt(0.0, inner);
  glow.setColorAt(1.0, outer);
  painter.fillRect(QRectF(0, 0, kSignOnWidth, 230), glow);
}

// A survey track of plot dots along the foot of the picture, strong in the middle, weak at the ends.
void DrawSurveyTrack(QPainter& painter) {
  const QColor colours[] = {kDotNone, kDotLow, kDotMid, kDotHigh, kDotHigh, kDotMid, kDotLow, kDotNone};
  constexpr int kDots = 22;
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < kDots; ++i) {
    const qreal x = 40 + i * (kSignOnWidth - 80) / static_cast<qreal>(kDots - 1);
    const qreal y = 352 - 8 * std::sin(i * 0.45);
    QColor colour = colours[i * 8 / kDots];
    if (colour == kDotNone) colour = QColor(120, 140, 160);
    colour = colour.lighter(135);
    colour.setAlphaF(0.55);
    painter.setBrush(colour);
    painter.drawRect(QRectF(x - 3, y - 3, 6, 6));
  }
}

QImage DrawSignOn() {
  QImage image = NewImage(kSignOnWidth, kSignOnHeight);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawSignOnBackground(painter);

  const qreal centreX = kSignOnWidth / 2.0;
  const QPointF tip(centreX, 58);
  const qreal radii[] = {26, 46, 66};
  DrawWaves(painter, tip, radii, 3, 5.0, kAccent, 64);
  DrawMast(painter, tip, 84, 22, 3.2, kPale, kAccent, 7);

  DrawCentredText(painter, QStringLiteral("ORVANE"), TextFont(70, QFont::Bold, 7), centreX, 226, Qt::white);

  QLinearGradient rule(centreX - 120, 0, centreX + 120, 0);
  QColor clear = kAccent;
  clear.setAlphaF(0.0);
  rule.setColorAt(0.0, clear);
  rule.setColorAt(0.5, kAccent);
  rule.setColorAt(1.0, clear);
  painter.fillRect(QRectF(centreX - 120, 244, 240, 2.5), rule);

  DrawCentredText(painter, QStringLiteral("RF Survey Software"), TextFont(27, QFont::Normal, 0.5), centreX,
                  285, kPale);
  DrawCentredText(painter, QStringLiteral("Version 2.3.2"), TextFont(21, QFont::DemiBold, 0.5), centreX, 322,
                  kAccent);
  DrawSurveyTrack(painter);

  // A pop-up without a caption needs an edge of its own.
  QColor edge = kAccent;
  edge.setAlphaF(0.65);
  painter.setPen(QPen(edge, 3.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(1.5, 1.5, kSignOnWidth - 3, kSignOnHeight - 3));
  return image;
}

// The white sheet the Listing, Plot and Chart icons draw on.
void DrawSheet(QPainter& painter) {
  painter.setPen(QPen(kSheetEdge, 2.5));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(6.25, 5.25, 51.5, 53.5), 5, 5);
}

// Drawn on a 64-unit square scaled to the size asked for, so large icons stay sharp.
QImage DrawFrameIcon(int size = kIconSize) {
  QImage image = NewImage(size, size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / static_cast<qreal>(kIconSize), size / static_cast<qreal>(kIconSize));
  QLinearGradient tile(0, 0, 0, kIconSize);
  tile.setColorAt(0.0, kNavyBottom.lighter(130));
  tile.setColorAt(1.0, kNavyTop);
  painter.setPen(Qt::NoPen);
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

  const QPointF tip(32, 20);
  const qreal radii[] = {11.5, 21};
  DrawWaves(painter, tip, radii, 2, 4.2, kAccent, 80);
  DrawMast(painter, tip, 36, 11, 3.6, Qt::white, kAccent, 4.6);
  return image;
}

QImage DrawListingIcon() {
  QImage image = NewImage(kIconSize, kIconSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawSheet(painter);

  // Column header band, clipped to the sheet's rounded top.
  QPainterPath sheet;
  sheet.addRoundedRect(QRectF(7.5, 6.5, 49, 51), 4, 4);
  painter.setClipPath(sheet);
  painter.fillRect(QRectF(7.5, 6.5, 49, 11), QColor(40, 104, 176));
  painter.fillRect(QRectF(7.5, 28, 49, 9), QColor(226, 236, 248));
  painter.fillRect(QRectF(7.5, 46, 49, 9), QColor(226, 236, 248));
  painter.setClipping(false);

  painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(13, 12), QPointF(20, 12));
  painter.drawLine(QPointF(28, 12), QPointF(51, 12));
  painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  const qreal rows[] = {23.5, 32.5, 41.5, 50.5};
  const qreal ends[] = {50, 44, 51, 40};
  for (int i = 0; i < 4; ++i) {
    painter.drawLine(QPointF(13, rows[i]), QPointF(20, rows[i]));
    painter.drawLine(QPointF(28, rows[i]), QPointF(ends[i], rows[i]));
  }
  painter.setPen(QPen(QColor(160, 172, 188), 1.5));
  painter.drawLine(QPointF(24, 18), QPointF(24, 56));
  return image;
}

QImage DrawPlotIcon() {
  QImage image = NewImage(kIconSize, kIconSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawSheet(painter);

  painter.setPen(QPen(QColor(196, 206, 220), 1.5));
  for (qreal v : {19.5, 32.0, 44.5}) {
    painter.drawLine(QPointF(v, 7), QPointF(v, 57));
    painter.drawLine(QPointF(8, v), QPointF(56, v));
  }

  struct Dot {
    qreal x, y;
    QColor colour;
  };
  const Dot dots[] = {{14, 48, kDotNone}, {21, 42, kDotLow}, {28, 38, kDotMid}, {35, 31, kDotHigh},
                      {40, 23, kDotHigh}, {47, 17, kDotMid}, {50, 36, kDotLow}, {17, 22, kDotMid}};
  painter.setPen(QPen(QColor(255, 255, 255), 1.0));
  for (const Dot& dot : dots) {
    painter.setBrush(dot.colour);
    painter.drawRect(QRectF(dot.x - 4.5, dot.y - 4.5, 9, 9));
  }
  return image;
}

QImage DrawChartIcon() {
  QImage image = NewImage(kIconSize, kIconSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawSheet(painter);

  const qreal heights[] = {10, 22, 34, 27, 15, 8};
  const qreal baseY = 50;
  const qreal barWidth = 6.5;
  QLinearGradient fill(0, 14, 0, baseY);
  fill.setColorAt(0.0, QColor(64, 176, 214));
  fill.setColorAt(1.0, QColor(26, 108, 164));
  painter.setPen(QPen(QColor(18, 78, 122), 1.2));
  painter.setBrush(fill);
  for (int i = 0; i < 6; ++i) {
    const qreal x = 15 + i * barWidth;
    painter.drawRect(QRectF(x, baseY - heights[i], barWidth, heights[i]));
  }
  painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  QPainterPath axes;
  axes.moveTo(13, 11);
  axes.lineTo(13, 51.5);
  axes.lineTo(54, 51.5);
  painter.drawPath(axes);
  return image;
}

QImage DrawTagsIcon() {
  QImage image = NewImage(kIconSize, kIconSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  // The string, drawn first so that the tag lies over its end.
  painter.setPen(QPen(QColor(120, 84, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
  QPainterPath string;
  string.moveTo(17.5, 17.5);
  string.cubicTo(10, 10, 7, 9, 4, 3);
  painter.drawPath(string);

  // A luggage-style label pointing up-left, tilted by 45 degrees.
  QTransform turn;
  turn.translate(31, 31);
  turn.rotate(45);
  painter.setTransform(turn);
  QPainterPath label;
  label.moveTo(-29, 0);
  label.lineTo(-18, -12);
  label.lineTo(24, -12);
  label.quadTo(28, -12, 28, -8);
  label.lineTo(28, 8);
  label.quadTo(28, 12, 24, 12);
  label.lineTo(-18, 12);
  label.closeSubpath();
  QLinearGradient fill(0, -12, 0, 12);
  fill.setColorAt(0.0, QColor(252, 196, 86));
  fill.setColorAt(1.0, QColor(234, 150, 40));
  painter.setPen(QPen(QColor(150, 88, 16), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPath(label);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(-18, 0), 4, 4);
  painter.setPen(QPen(QColor(120, 70, 12), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(-7, -4.5), QPointF(20, -4.5));
  painter.drawLine(QPointF(-7, 4.5), QPointF(12, 4.5));
  return image;
}

bool Save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "draw_artwork: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_artwork <resources folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("icons"))) {
    std::fprintf(stderr, "draw_artwork: cannot create %s/icons\n", argv[1]);
    return 1;
  }
  bool saved = Save(DrawSignOn(), folder.filePath(QStringLiteral("signon.png")));
  saved = Save(DrawFrameIcon(), folder.filePath(QStringLiteral("icons/frame.png"))) && saved;
  saved = Save(DrawListingIcon(), folder.filePath(QStringLiteral("icons/listing.png"))) && saved;
  saved = Save(DrawPlotIcon(), folder.filePath(QStringLiteral("icons/plot.png"))) && saved;
  saved = Save(DrawChartIcon(), folder.filePath(QStringLiteral("icons/chart.png"))) && saved;
  saved = Save(DrawTagsIcon(), folder.filePath(QStringLiteral("icons/tags.png"))) && saved;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString sized = QStringLiteral("icons/hicolor/%1x%1").arg(size);
    saved = folder.mkpath(sized) && saved;
    saved = Save(DrawFrameIcon(size), folder.filePath(sized + QStringLiteral("/orvane.png"))) && saved;
  }
  return saved ? 0 : 1;
}
