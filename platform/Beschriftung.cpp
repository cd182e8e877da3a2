#include "platform/Beschriftung.h"

#include "platform/Schriften.h"

#include <cmath>

namespace Plattform {

namespace {

const QString Auslassung = QStringLiteral("…");
const QString Trenner = QStringLiteral(": ");

// The start of the text up to character n, not splitting a character from its accent or a
// surrogate pair, without blanks before the "…".
QString anfang(const QString& text, qsizetype n)
{
    while (n > 0 && n < text.size() && (text[n].isLowSurrogate() || text[n].isMark()))
        --n;
    QString a = text.left(n);
    while (!a.isEmpty() && a.back().isSpace())
        a.chop(1);
    return a + Auslassung;
}

// The longest start of text (0 to text.size() - 1 characters, "…" after it) that fits with the
// rest after it; -1 when not even "…" with the rest fits. The widths grow with the length.
qsizetype längsterAnfang(const QString& text, const QString& rest, double breite,
                         const std::function<double(const QString&)>& textBreite)
{
    qsizetype passt = -1;
    qsizetype unten = 0, oben = text.size() - 1;
    while (unten <= oben) {
        const qsizetype mitte = unten + (oben - unten) / 2;
        if (textBreite(anfang(text, mitte) + rest) <= breite) {
            passt = mitte;
            unten = mitte + 1;
        } else {
            oben = mitte - 1;
        }
    }
    return passt;
}

} // namespace

EingepassteBeschriftung beschriftungEinpassen(const QString& text, double links, double breite,
                                              const std::function<double(const QString&)>& textBreite,
                                              double innenrand)
{
    const double ganz = textBreite(text);
    if (ganz <= breite)
        return {text, links + (breite - ganz) / 2, ganz, false, {}};
    links += innenrand;
    breite -= 2 * innenrand;
    EingepassteBeschriftung e;
    e.links = links;
    e.gekürzt = true;
    const qsizetype trenner = text.indexOf(Trenner);
    const QString wert = trenner > 0 ? text.mid(trenner + Trenner.size()) : QString();
    if (!wert.trimmed().isEmpty()) {
        const QString name = text.left(trenner);
        const QString rest = text.mid(trenner);
        if (const qsizetype n = längsterAnfang(name, rest, breite, textBreite); n >= 0)
            e.text = anfang(name, n) + rest;
        else if (textBreite(wert) <= breite)
            e.text = wert;
        else
            e.text = anfang(wert, std::max<qsizetype>(0, längsterAnfang(wert, QString(), breite, textBreite)));
    } else {
        e.text = anfang(text, std::max<qsizetype>(0, längsterAnfang(text, QString(), breite, textBreite)));
    }
    e.breite = textBreite(e.text);
    return e;
}

QList<Beschriftungsschrift> engereSchriften(const Beschriftungsschrift& schrift)
{
    QList<Beschriftungsschrift> engere;
    const QString schmal = schmaleSchrift(schrift.familie);
    if (!schmal.isEmpty())
        engere.append({schmal, schrift.punkte});
    const QString familie = schmal.isEmpty() ? schrift.familie : schmal;
    // Whole pixels: the faces are drawn at whole pixel sizes, so steps between them change nothing.
    constexpr double PunkteProPixel = 72.0 / 96.0;
    const int pixel = static_cast<int>(std::lround(schrift.punkte / PunkteProPixel));
    for (int p = pixel - 1; p >= KleinsteBeschriftungPixel; --p)
        engere.append({familie, p * PunkteProPixel});
    return engere;
}

EingepassteBeschriftung beschriftungEinpassen(
    const QString& text, double links, double breite, const Beschriftungsschrift& schrift,
    const std::function<double(const Beschriftungsschrift&, const QString&)>& textBreite, double innenrand)
{
    Beschriftungsschrift gewählt = schrift;
    if (textBreite(schrift, text) > breite) {
        for (const Beschriftungsschrift& s : engereSchriften(schrift)) {
            gewählt = s;
            if (textBreite(s, text) <= breite)
                break;
        }
    }
    EingepassteBeschriftung e = beschriftungEinpassen(
        text, links, breite, [&](const QString& t) { return textBreite(gewählt, t); }, innenrand);
    e.schrift = gewählt;
    return e;
}

} // namespace Plattform
