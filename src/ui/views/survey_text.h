#pragma once
// Texts the survey keeps as bytes (tag texts): UTF-8 as this program writes them, or a
// single-byte code page in files written elsewhere.

#include <QString>
#include <QValidator>
#include <string>

namespace orvane::ui {

// The bytes as UTF-8 when they are valid UTF-8, else as Latin-1, so an old file's accented
// letters show as letters rather than as replacement marks.
QString SurveyText(const char* bytes);

// What the survey keeps of a typed text.
std::string SurveyBytes(const QString& text);

// Refuses typing that would make the text longer than maxBytes in UTF-8, so a text the
// survey keeps is never cut after the user pressed OK.
class Utf8LengthValidator final : public QValidator {
 public:
  Utf8LengthValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}
  State validate(QString& input, int& position) const override;

 private:
  const int maxBytes_;
};

}  // namespace orvane::ui
