#pragma once
// Texts the survey keeps as bytes (tag texts, channel names): UTF-8 as this program writes
// them, or a single-byte code page in files written elsewhere. Every window, print-out and
// export shows them through the one conversion of the exports (AppendUtf8), so a name reads
// the same on the screen, on paper and in a file.

#include <QString>
#include <QValidator>
#include <string>

namespace orvane::ui {

// The bytes as AppendUtf8 gives them: valid UTF-8 as it is, any other byte as its
// Windows-1252 letter, so an old file's accented letters show as letters rather than as
// replacement marks.
QString SurveyText(const char* bytes);

// What the survey keeps of a typed text.
std::string SurveyBytes(const QString& text);

// What the survey keeps of an edit that opened with the stored bytes: those bytes while the
// edit still shows them (whatever code page an old file wrote them in), else the typed text.
std::string SurveyBytes(const QString& text, const std::string& stored);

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
