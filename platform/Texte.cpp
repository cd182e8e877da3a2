#include "platform/Texte.h"

namespace Plattform {

bool gleichOhneGroß(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString UCase(const QString& text)
{
    // toUpper would turn "ß" into "SS" and change the length; names keep their length.
    QString ergebnis = text;
    for (QChar& c : ergebnis)
        if (c != QChar(0x00DF))
            c = c.toUpper();
    return ergebnis;
}

QString LCase(const QString& text) { return text.toLower(); }

QString ProperCase(const QString& text)
{
    QString ergebnis = text;
    bool wortAnfang = true;
    for (QChar& c : ergebnis) {
        if (c.isLetterOrNumber() || c == '\'') {
            c = wortAnfang ? (c == QChar(0x00DF) ? c : c.toUpper()) : c.toLower();
            wortAnfang = false;
        } else {
            wortAnfang = true;
        }
    }
    return ergebnis;
}

int vergleicheBinär(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); }

int vergleicheOhneGroß(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

QString pfadNormal(const QString& pfad)
{
    QString p = pfad;
    p.replace(QChar('\\'), QChar('/'));
    return p;
}

} // namespace Plattform
