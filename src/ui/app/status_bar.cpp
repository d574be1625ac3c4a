#include "ui/app/status_bar.h"

#include <QSizeGrip>

#include "app/app_texts.h"

namespace orvane::ui {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(true);
  const char* initial[kParts] = {text::kInitialising, text::kIdle, text::kGaugeEmpty};
  for (int i = 0; i < kParts; ++i) {
    // Plain children placed by hand: the parts end at fixed pixel edges, which the
    // status bar's own layout would not keep.
    texts_[i] = QString::fromUtf8(initial[i]);
    parts_[i] = new QLabel(texts_[i], this);
    parts_[i]->setObjectName(QStringLiteral("statusPart%1").arg(i));
    parts_[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    parts_[i]->setTextFormat(Qt::PlainText);
  }
  setMinimumHeight(parts_[0]->sizeHint().height() + 4);
  PlaceParts();
}

void StatusBar::SetText(int part, const QString& text) {
  if (part < 0 || part >= kParts) return;
  texts_[part] = text;
  // A status part is one line high: a line break in a text ("Data buffer full\n") must
  // not push the rest of it out of sight.
  parts_[part]->setText(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

QString StatusBar::Text(int part) const { return part >= 0 && part < kParts ? texts_[part] : QString(); }

void StatusBar::SetEdges(StatusPartEdges edges) {
  edges_ = edges;
  PlaceParts();
}

void StatusBar::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  PlaceParts();
}

void StatusBar::PlaceParts() {
  const QSizeGrip* grip = findChild<QSizeGrip*>();
  const int gripWidth = grip && grip->isVisible() ? grip->width() : 0;
  const int top = 2;
  const int height = this->height() - top;
  parts_[0]->setGeometry(0, top, edges_.first, height);
  parts_[1]->setGeometry(edges_.first, top, edges_.second - edges_.first, height);
  parts_[2]->setGeometry(edges_.second, top, qMax(0, width() - edges_.second - gripWidth), height);
}

}  // namespace orvane::ui
