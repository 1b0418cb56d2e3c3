#pragma once

#include <QString>
#include <QTranslator>

// A made-up language for checking the windows: every text of the program comes out about 40 %
// longer, with accents on its letters and in brackets ("[Döönéé]"), so that a text that escaped
// translation shows plain and a caption too long for its control shows clipped. Placeholders
// (%1, %L2, %n), mnemonics and the names "Zorvelle" and "ZORV 2.1" stay as they are.
QString pseudoLocalized(const QString &text);

// Answers every text of the program's own contexts with its pseudo-localized form; Qt's own
// texts (contexts of Qt's classes) are left alone, since some of them are not shown but read
// back (key names, the layout direction).
class PseudoTranslator : public QTranslator {
    Q_OBJECT
  public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};
