#include "ui/views/survey_text.h"

#include <QStringDecoder>

namespace orvane::ui {

QString SurveyText(const char* bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(QByteArrayView(bytes));
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

std::string SurveyBytes(const QString& text) { return text.toUtf8().toStdString(); }

QValidator::State Utf8LengthValidator::validate(QString& input, int&) const {
  return input.toUtf8().size() > maxBytes_ ? Invalid : Acceptable;
}

}  // namespace orvane::ui
