/*
 * Converts survey bytes to QString through AppendUtf8 and typed text back to UTF-8, and limits
 * edits by their UTF-8 length.
 */
#include "ui/views/survey_text.h"

#include "exports/export_text.h"

namespace orvane::ui {

QString SurveyText(const char* bytes) {
  std::string utf8;
  AppendUtf8(utf8, bytes);
  return QString::fromStdString(utf8);
}

std::string SurveyBytes(const QString& text) { return text.toUtf8().toStdString(); }

std::string SurveyBytes(const QString& text, const std::string& stored) {
  // Keeps stored bytes unchanged when the edit still shows their conversion.
  return text == SurveyText(stored.c_str()) ? stored : SurveyBytes(text);
}

QValidator::State Utf8LengthValidator::validate(QString& input, int&) const {
  // Counts UTF-8 bytes, not characters: with maxBytes 4, "éé" is 4 bytes and accepted, while "ééa"
  // is 5 and refused.
  return input.toUtf8().size() > maxBytes_ ? Invalid : Acceptable;
}

}  // namespace orvane::ui
